/*
 * Builds the main window's starting edit texts from fixed decimal literals, replacing each '.'
 * with the chosen separator; the report file name is taken as written.
 */
#include "EditTexts.h"

#include <algorithm>

namespace quorvel {
namespace {
std::string WithSeparator(std::string text, char decimalSeparator) {
    // Only '.' is replaced, so with ',' as the separator "6.5" becomes "6,5".
    std::replace(text.begin(), text.end(), '.', decimalSeparator);
    return text;
}
} // namespace

EditTexts InitialEditTexts(char sep) {
    EditTexts texts;
    texts.Edit1 = WithSeparator("6.5", sep);
    texts.Edit2 = WithSeparator("29.0", sep);
    texts.Edit3 = WithSeparator("0.4", sep);
    texts.Edit4 = WithSeparator("60.5", sep);
    texts.Edit5 = WithSeparator("60.9", sep);
    texts.Edit6 = WithSeparator("20.0", sep);
    texts.Edit7 = WithSeparator("15.0", sep);
    texts.Edit8 = WithSeparator("29.0", sep);
    texts.Edit9 = "result.txt";
    texts.Edit10 = WithSeparator("0.7", sep);
    return texts;
}

} // namespace quorvel
