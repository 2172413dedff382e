#include "ReportWriter.h"

#include "DecimalSeparator.h"
#include "Messages.h"
#include "ReportFile.h"
#include "ReportFileName.h"
#include "ReportText.h"

#include <string>

namespace quorvel {
namespace {
void WriteSection(ScaleUpCase& c, ReportFile::OpenMode mode, const std::string& section,
                  MessageHost& host) {
    ReportFile file;
    if (!file.Open(ReportFileName(), mode)) {
        c.WriteOk = false;
        host.ShowMessage(messages::FileCanNotOpen);
        return;
    }
    file.Write(section);
    file.Close();
    c.WriteOk = true;
}
} // namespace

void WriteInputSection(ScaleUpCase& c, MessageHost& host) {
    std::string section;
    AppendInputSection(section, c, DecimalSeparator());
    WriteSection(c, ReportFile::OpenMode::CreateOrTruncate, section, host);
}

void WriteRuleSection(ScaleUpCase& c, ScaleUpRule rule, MessageHost& host) {
    std::string section;
    AppendRuleSection(section, c, rule, DecimalSeparator());
    WriteSection(c, ReportFile::OpenMode::AppendExisting, section, host);
}

} // namespace quorvel
