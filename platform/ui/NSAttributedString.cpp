#include "platform/ui/NSAttributedString.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

namespace {

// Bytes in the UTF-8 sequence a lead byte starts (1 for a stray byte, so bad text still advances).
std::size_t sequenceLength(unsigned char lead)
{
    if (lead >= 0xF0 && lead < 0xF8)
        return 4;
    if (lead >= 0xE0)
        return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

// Walks the text one code point at a time: (byte offset, UTF-16 units of the code point).
template <class Visit> void forEachCodePoint(const std::string& text, Visit visit)
{
    std::size_t offset = 0;
    while (offset < text.size()) {
        const std::size_t length = std::min(sequenceLength(static_cast<unsigned char>(text[offset])), text.size() - offset);
        if (!visit(offset, length == 4 ? std::size_t{2} : std::size_t{1}))
            return;
        offset += length;
    }
}

} // namespace

void TextAttributes::merge(const TextAttributes& other)
{
    if (other.font)
        font = other.font;
    if (other.foregroundColor)
        foregroundColor = other.foregroundColor;
    if (other.paragraphStyle)
        paragraphStyle = other.paragraphStyle;
}

NSAttributedString::NSAttributedString(std::string text, const TextAttributes& attributes) : text_(std::move(text))
{
    forEachCodePoint(text_, [this](std::size_t, std::size_t units) {
        utf16Length_ += units;
        return true;
    });
    if (utf16Length_ > 0)
        runs_.push_back({0, utf16Length_, attributes});
}

NSAttributedString::NSAttributedString(std::string text, const std::vector<ByteRun>& runs,
    const std::vector<TextAttributes>& looks)
    : text_(std::move(text))
{
    runs_.reserve(runs.size());
    std::size_t offset = 0;
    // Each run's characters: those that start before the next run's start (all the rest for the
    // last run, and for the text when there are no runs).
    for (std::size_t index = 0; index < std::max<std::size_t>(runs.size(), 1) && offset < text_.size(); ++index) {
        const std::size_t end = index + 1 < runs.size() ? std::min(runs[index + 1].start, text_.size()) : text_.size();
        std::size_t units = 0;
        while (offset < end) {
            // Eight ASCII characters at a time, as most of such texts are.
            std::uint64_t eight = 0;
            if (end - offset >= 8 && (std::memcpy(&eight, text_.data() + offset, 8), (eight & 0x8080808080808080ull) == 0)) {
                units += 8;
                offset += 8;
                continue;
            }
            const std::size_t length = std::min(sequenceLength(static_cast<unsigned char>(text_[offset])), text_.size() - offset);
            units += length == 4 ? 2 : 1;
            offset += length;
        }
        if (units == 0)
            continue;
        static const TextAttributes none;
        const TextAttributes& attributes = runs.empty() ? none : looks.at(runs[index].look);
        if (!runs_.empty() && runs_.back().attributes == attributes)
            runs_.back().length += units;
        else
            runs_.push_back({ utf16Length_, units, attributes });
        utf16Length_ += units;
    }
}

std::size_t NSAttributedString::utf8Offset(std::size_t utf16Index) const
{
    std::size_t units = 0;
    std::size_t result = text_.size();
    forEachCodePoint(text_, [&](std::size_t offset, std::size_t codeUnits) {
        if (units >= utf16Index) {
            result = offset;
            return false;
        }
        units += codeUnits;
        return true;
    });
    return result;
}

void NSAttributedString::splitAt(std::size_t location)
{
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        Run& run = runs_[i];
        if (location > run.location && location < run.location + run.length) {
            Run tail{location, run.location + run.length - location, run.attributes};
            run.length = location - run.location;
            runs_.insert(runs_.begin() + static_cast<std::ptrdiff_t>(i) + 1, tail);
            return;
        }
    }
}

void NSAttributedString::coalesce()
{
    std::vector<Run> merged;
    for (const Run& run : runs_) {
        if (!merged.empty() && merged.back().attributes == run.attributes)
            merged.back().length += run.length;
        else
            merged.push_back(run);
    }
    runs_ = std::move(merged);
}

void NSAttributedString::addAttributes(const TextAttributes& attributes, std::size_t location, std::size_t length)
{
    const std::size_t start = std::min(location, utf16Length_);
    const std::size_t end = std::min(utf16Length_, start + std::min(length, utf16Length_ - start));
    if (start == end)
        return;
    splitAt(start);
    splitAt(end);
    for (Run& run : runs_)
        if (run.location >= start && run.location + run.length <= end)
            run.attributes.merge(attributes);
    coalesce();
}

TextAttributes NSAttributedString::attributesAt(std::size_t index) const
{
    for (const Run& run : runs_)
        if (index < run.location + run.length)
            return run.attributes;
    return runs_.empty() ? TextAttributes{} : runs_.back().attributes;
}

void NSAttributedString::append(const NSAttributedString& other)
{
    const std::size_t shift = utf16Length_;
    text_ += other.text_;
    utf16Length_ += other.utf16Length_;
    // Both sides are coalesced already, so only the runs that meet at the join can merge: appending
    // piece by piece stays linear.
    for (Run run : other.runs_) {
        if (!runs_.empty() && runs_.back().attributes == run.attributes) {
            runs_.back().length += run.length;
            continue;
        }
        run.location += shift;
        runs_.push_back(run);
    }
}
