/*
 * Fills a ScaleUpCase from nine edit texts, parsing each with ReadNumber and the current decimal
 * separator and storing it in its field through a reference. Fields are read in window order, and
 * the first unreadable text stops the pass with InputsValid false and one message.
 */
#include "ReadInputs.h"

#include "DecimalSeparator.h"
#include "Messages.h"
#include "NumberReader.h"

#include <array>

namespace quorvel {

void ReadInputs(ScaleUpCase& c, const EditTexts& texts, MessageHost& host) {
    struct Source {
        const std::string& text;
        double& field;
    };
    const std::array<Source, 9> readingOrder{{
        {texts.Edit1, c.DiameterOrig},
        {texts.Edit2, c.LdOrig},
        {texts.Edit3, c.DepthOrig},
        {texts.Edit4, c.RpmOrig},
        {texts.Edit5, c.OutputOrig},
        {texts.Edit6, c.PowerOrig},
        {texts.Edit10, c.PowerLawN},
        {texts.Edit7, c.DiameterNew},
        {texts.Edit8, c.LdNewInput},
    }};
    const char separator = DecimalSeparator();
    for (const Source& source : readingOrder) {
        const auto value = ReadNumber(source.text, separator);
        if (!value) {
            c.InputsValid = false;
            host.ShowMessage(messages::InputNotProper);
            return;
        }
        source.field = *value;
    }
    c.InputsValid = true;
}

} // namespace quorvel
