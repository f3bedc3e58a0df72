// The listing input window's keypad, fields and rates on any opening values and any keys: the first
// line holds the opening values (pieces, quantity, price, focus, separated by "|"), the rest are
// steps (a byte below 10, then its text up to the next one). Checked after every step:
// - values stay valid UTF-8; keys add only digits and "." within each field's rules (the pieces no
//   ".", the others one; no value grows past its most characters);
// - composing text changes no value; what a key, a keyboard or an input method's commit types goes
//   into the field it was typed into as the keypad would type it (a commit made when the focus
//   moves on included), also when the field already shows it as composing text;
// - the rates are "--" unless both values are numbers other than zero, and otherwise each is the
//   exact quotient rounded half away from zero to two decimals (checked with whole numbers);
// - a confirmation carries a quantity and a price (neither empty) and at most 100 pieces.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Class/Alert/ReleaseEdit/MMReleaseEditBackView.h"
#include "app/Class/Alert/ReleaseEdit/MMReleaseEditView.h"
#include "fuzz/FuzzInput.h"
#include "platform/foundation/Decimal.h"
#include "platform/foundation/Text.h"
#include "platform/ui/HeadlessDriver.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UIWindow.h"

namespace {

__extension__ using Wide = unsigned __int128;

// A headless screen with a key window (toasts go there), made once.
struct Screen {
    Screen() { MMReleaseEditBackView::registerInterface(); }
    HeadlessDriver driver;
    std::shared_ptr<UIWindow> key = driver.makeKeyWindow();
};

void prepareScreen()
{
    static Screen screen;
}

// A decimal as a whole number and a power of ten (value = digits / 10^scale), when both are small.
struct Scaled {
    Wide digits = 0;
    int scale = 0;
};

std::optional<Scaled> scaled(const Decimal& value, std::size_t mostDigits = 10)
{
    std::string text = value.description();
    if (!text.empty() && text.front() == '-')
        text.erase(0, 1);
    const auto point = text.find('.');
    Scaled result;
    if (point != std::string::npos) {
        result.scale = static_cast<int>(text.size() - point - 1);
        text.erase(point, 1);
    }
    text.erase(0, std::min(text.find_first_not_of('0'), text.size()));
    if (text.size() > mostDigits || result.scale > 6)
        return std::nullopt;
    for (char digit : text)
        result.digits = result.digits * 10 + static_cast<unsigned>(digit - '0');
    return result;
}

Wide powerOf10(int exponent)
{
    Wide power = 1;
    while (exponent-- > 0)
        power *= 10;
    return power;
}

// Whether `shown` ("12.34", "-0.50") is dividend ÷ divisor rounded half away from zero to cents.
bool isRoundedQuotient(const std::string& shown, const Decimal& dividend, const Decimal& divisor)
{
    const auto cents = Decimal::parse(shown);
    const auto q = scaled(dividend);
    const auto p = scaled(divisor);
    if (!cents || shown.find('.') != shown.size() - 3)
        return false;
    if (!q || !p)
        return true;
    if (cents->isNegative() != (dividend.isNegative() != divisor.isNegative()) && !cents->isZero())
        return false;
    const auto centsScaled = scaled(cents->multipliedByPowerOf10(2).value_or(Decimal()), 19);
    if (!centsScaled)
        return true;
    const Wide r = centsScaled->digits;
    // |r| = floor(100 |q| / |p| + 1/2), multiplied out: 2 r B 10^a <= 200 A 10^b + B 10^a < 2 (r + 1) B 10^a.
    const Wide left = 2 * r * p->digits * powerOf10(q->scale);
    const Wide middle = 200 * q->digits * powerOf10(p->scale) + p->digits * powerOf10(q->scale);
    const Wide right = 2 * (r + 1) * p->digits * powerOf10(q->scale);
    return left <= middle && middle < right;
}

std::optional<Decimal> nonZero(const std::string& text)
{
    auto value = Decimal::parse(text);
    if (!value || value->isZero())
        return std::nullopt;
    return value;
}

// The number in a rate text between its "=" and what follows the number.
std::string rateNumber(const std::string& text)
{
    const auto equals = text.find('=');
    if (equals == std::string::npos)
        return {};
    const auto start = equals + 1;
    const auto end = text.find_first_not_of("-0123456789.", start);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::size_t pointsIn(const std::string& text) { return static_cast<std::size_t>(std::count(text.begin(), text.end(), '.')); }

struct Rule {
    const rx::BehaviorRelay<std::string>* value;
    std::shared_ptr<UITextField> field;
    std::size_t most;
    bool takesPoint;
};

// The value the keypad makes of `value` when the digits and points of `typed` are typed one by one:
// a point only where the field takes one and has none yet, nothing past the most characters.
std::string typedByKeypad(std::string value, std::string_view typed, const Rule& rule)
{
    for (const char c : typed) {
        if ((c < '0' || c > '9') && c != '.')
            continue;
        if (c == '.' && (!rule.takesPoint || value.find('.') != std::string::npos))
            continue;
        if (Text::utf16Length(value) >= rule.most)
            continue;
        value.push_back(c);
    }
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    prepareScreen();
    const auto [opening, rest] = fuzzTwoTexts(fuzzText(data, size));
    std::vector<std::string> values;
    for (const auto& piece : Text::components(Text::validUTF8(opening), "|"))
        values.push_back(piece);
    values.resize(4);
    auto window = MMReleaseEditView::show("金币", "万", values[0], values[1], values[2], values[3]);
    auto& panel = *window->backView;
    std::vector<std::string> confirmed;
    window->callBack = [&](const std::string&, const std::string& count, const std::string& spei, const std::string& price) {
        confirmed = { count, spei, price };
    };

    const std::vector<Rule> rules {
        { &panel.count, panel.countTextField.lock(), 4, false },
        { &panel.price, panel.priceTextField.lock(), 7, true },
        { &panel.spei, panel.speiTextField.lock(), 10, true },
    };
    for (const auto& [step, piece] : fuzzSteps(rest, 10)) {
        std::vector<std::string> before;
        for (const auto& rule : rules)
            before.push_back(rule.value->value());
        const Rule* focused = nullptr;
        for (const auto& rule : rules)
            if (rule.field && rule.field->isFirstResponder())
                focused = &rule;
        const std::string composed = focused && focused->field->markedTextRange() ? focused->field->markedText() : "";
        // What the step types into the focused field, when it types anything (a lone line break is
        // the return key and an empty commit a deletion: neither types).
        std::optional<std::string> typed;
        bool keys = false;
        switch (step) {
        case 0: // keypad keys: digits, "." and anything else a tag may be
            keys = true;
            typed = piece;
            for (char c : piece) {
                const int tag = c == '.' ? MMReleaseEditBackView::pointKeyTag
                    : c == '0'           ? MMReleaseEditBackView::zeroKeyTag
                    : c >= '1' && c <= '9' ? MMReleaseEditBackView::firstDigitKeyTag + (c - '1')
                                           : 0;
                if (auto button = std::dynamic_pointer_cast<UIButton>(panel.viewWithTag(tag)))
                    panel.keyboardClick(*button);
            }
            break;
        case 1:
            panel.deleteButtonClick();
            break;
        case 2:
            panel.doneButtonClick();
            break;
        case 3: { // the focus moves on, committing what the field it leaves composes
            const Rule& next = rules[piece.size() % rules.size()];
            if (&next != focused)
                typed = composed;
            panel.focus(next.field);
            break;
        }
        case 4: // a keyboard's typing into the focused field
            keys = true;
            if (piece.find('\n') == std::string::npos)
                typed = piece;
            if (focused)
                for (const std::string_view character : Text::characters(piece))
                    focused->field->insertText(std::string(character));
            break;
        case 5: // an input method composes
            if (focused)
                focused->field->setMarkedText(piece, { Text::utf16Length(piece), 0 });
            break;
        case 6: // and commits
            keys = true;
            if (!piece.empty() && piece != "\n")
                typed = piece;
            if (focused)
                focused->field->insertText(piece);
            break;
        default:
            typed = composed;
            if (focused)
                focused->field->unmarkText();
            break;
        }
        if (focused && typed) {
            const std::size_t index = static_cast<std::size_t>(focused - rules.data());
            FUZZ_REQUIRE(focused->value->value() == typedByKeypad(before[index], *typed, *focused));
        }

        for (std::size_t index = 0; index < rules.size(); ++index) {
            const auto& rule = rules[index];
            const std::string& value = rule.value->value();
            FUZZ_REQUIRE(Text::isValidUTF8(value));
            if (step == 5)
                FUZZ_REQUIRE(value == before[index]);
            if (keys && value.size() > before[index].size()) {
                FUZZ_REQUIRE(value.starts_with(before[index]));
                const std::string added = value.substr(before[index].size());
                FUZZ_REQUIRE(added.find_first_not_of("0123456789.") == std::string::npos);
                FUZZ_REQUIRE(pointsIn(value) <= (rule.takesPoint ? std::max<std::size_t>(1, pointsIn(before[index])) : pointsIn(before[index])));
                FUZZ_REQUIRE(Text::utf16Length(value) <= rule.most);
            }
        }
        const auto quantity = nonZero(panel.spei.value());
        const auto price = nonZero(panel.price.value());
        const std::string perYuan = panel.scaleMoneyLabel.lock()->text();
        const std::string perUnit = panel.scaleSpeiyLabel.lock()->text();
        if (!quantity || !price) {
            FUZZ_REQUIRE(perYuan == "--" && perUnit == "--");
        } else {
            FUZZ_REQUIRE(perYuan.starts_with("1元=") && perUnit.starts_with("1万="));
            FUZZ_REQUIRE(perYuan == "1元=--万" || isRoundedQuotient(rateNumber(perYuan), *quantity, *price));
            FUZZ_REQUIRE(perUnit == "1万=--元" || isRoundedQuotient(rateNumber(perUnit), *price, *quantity));
        }
        if (!confirmed.empty()) {
            for (const std::string& value : { confirmed[1], confirmed[2] })
                FUZZ_REQUIRE(!value.empty());
            const std::string& pieces = confirmed[0];
            FUZZ_REQUIRE(!pieces.empty() && pieces.size() <= 9 && pieces.find_first_not_of("0123456789") == std::string::npos);
            FUZZ_REQUIRE(std::stoi(pieces) <= MMReleaseEditBackView::kReleaseEditMaxCount);
            break;
        }
    }
    window->setHidden(true);
    return 0;
}
