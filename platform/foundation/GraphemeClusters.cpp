#include "platform/foundation/GraphemeClusters.h"

#include <glib.h>

#include "platform/foundation/UTF8Decoder.h"

namespace {

enum class BreakClass { Other, CR, LF, Control, Extend, ZeroWidthJoiner, RegionalIndicator, SpacingMark, L, V, T, LV, LVT };

constexpr char32_t zeroWidthJoiner = 0x200D;
constexpr char32_t zeroWidthNonJoiner = 0x200C;

bool isEmojiModifier(char32_t c) { return c >= 0x1F3FB && c <= 0x1F3FF; }
bool isTag(char32_t c) { return c >= 0xE0020 && c <= 0xE007F; }

// Pictographs that a zero-width joiner glues to the one before (family, profession, flag emoji).
bool isPictographic(char32_t c)
{
    if ((c >= 0x1F000 && c <= 0x1FAFF) || (c >= 0x2600 && c <= 0x27BF))
        return true;
    if (c < 0x2000)
        return c == 0xA9 || c == 0xAE;
    return g_unichar_type(c) == G_UNICODE_OTHER_SYMBOL;
}

BreakClass classify(const UTF8Decoder::CodePoint& codePoint)
{
    const char32_t c = codePoint.value;
    if (!codePoint.valid)
        return BreakClass::Other;
    if (c == '\r')
        return BreakClass::CR;
    if (c == '\n')
        return BreakClass::LF;
    if (c == zeroWidthJoiner)
        return BreakClass::ZeroWidthJoiner;
    if (c == zeroWidthNonJoiner || isEmojiModifier(c) || isTag(c))
        return BreakClass::Extend;
    switch (g_unichar_break_type(c)) {
    case G_UNICODE_BREAK_HANGUL_L_JAMO:
        return BreakClass::L;
    case G_UNICODE_BREAK_HANGUL_V_JAMO:
        return BreakClass::V;
    case G_UNICODE_BREAK_HANGUL_T_JAMO:
        return BreakClass::T;
    case G_UNICODE_BREAK_HANGUL_LV_SYLLABLE:
        return BreakClass::LV;
    case G_UNICODE_BREAK_HANGUL_LVT_SYLLABLE:
        return BreakClass::LVT;
    case G_UNICODE_BREAK_REGIONAL_INDICATOR:
        return BreakClass::RegionalIndicator;
    default:
        break;
    }
    switch (g_unichar_type(c)) {
    case G_UNICODE_NON_SPACING_MARK:
    case G_UNICODE_ENCLOSING_MARK:
        return BreakClass::Extend;
    case G_UNICODE_SPACING_MARK:
        return BreakClass::SpacingMark;
    case G_UNICODE_CONTROL:
    case G_UNICODE_FORMAT:
    case G_UNICODE_LINE_SEPARATOR:
    case G_UNICODE_PARAGRAPH_SEPARATOR:
        return BreakClass::Control;
    default:
        return BreakClass::Other;
    }
}

bool isControlLike(BreakClass value)
{
    return value == BreakClass::CR || value == BreakClass::LF || value == BreakClass::Control;
}

bool joinsHangul(BreakClass before, BreakClass after)
{
    switch (before) {
    case BreakClass::L:
        return after == BreakClass::L || after == BreakClass::V || after == BreakClass::LV || after == BreakClass::LVT;
    case BreakClass::LV:
    case BreakClass::V:
        return after == BreakClass::V || after == BreakClass::T;
    case BreakClass::LVT:
    case BreakClass::T:
        return after == BreakClass::T;
    default:
        return false;
    }
}

// What the current cluster has seen so far, for the rules that look further back than one step.
struct ClusterState {
    BreakClass last = BreakClass::Other;
    bool startsWithPictograph = false;
    int regionalIndicators = 0;
};

bool continuesCluster(const ClusterState& state, BreakClass next, char32_t nextValue)
{
    if (state.last == BreakClass::CR && next == BreakClass::LF)
        return true;
    if (isControlLike(state.last) || isControlLike(next))
        return false;
    if (joinsHangul(state.last, next))
        return true;
    if (next == BreakClass::Extend || next == BreakClass::ZeroWidthJoiner || next == BreakClass::SpacingMark)
        return true;
    if (state.last == BreakClass::ZeroWidthJoiner && state.startsWithPictograph)
        return isPictographic(nextValue);
    if (state.last == BreakClass::RegionalIndicator && next == BreakClass::RegionalIndicator)
        return state.regionalIndicators % 2 == 1;
    return false;
}

} // namespace

std::vector<std::string_view> GraphemeClusters::split(std::string_view text)
{
    std::vector<std::string_view> clusters;
    UTF8Decoder decoder(text);
    std::size_t clusterStart = 0;
    ClusterState state;
    bool first = true;
    while (!decoder.atEnd()) {
        auto codePoint = decoder.next();
        BreakClass kind = classify(codePoint);
        if (!first && !continuesCluster(state, kind, codePoint.value)) {
            clusters.push_back(text.substr(clusterStart, codePoint.offset - clusterStart));
            clusterStart = codePoint.offset;
            state = ClusterState();
            first = true;
        }
        if (first)
            state.startsWithPictograph = codePoint.valid && isPictographic(codePoint.value);
        if (kind == BreakClass::RegionalIndicator)
            ++state.regionalIndicators;
        state.last = kind;
        first = false;
    }
    if (clusterStart < text.size())
        clusters.push_back(text.substr(clusterStart));
    return clusters;
}
