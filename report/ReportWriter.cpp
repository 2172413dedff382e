// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ReportWriter.h"

#include "report/ReportFile.h"
#include "report/ReportText.h"

namespace quorvel {
namespace {
// Opens, writes and closes the file for one section, so nothing stays open between sections.
// WriteOk is set true only after Write and Close have both returned.
SectionWrite WriteSection(ScaleUpCase& c, ReportFile::OpenMode mode, const std::string& section,
                          const ReportSettings& settings) {
    ReportFile file(settings.fileCalls);
    if (!file.Open(settings.fileName, mode)) {
        c.WriteOk = false;
        return SectionWrite::NotOpened;
    }
    file.Write(section);
    file.Close();
    c.WriteOk = true;
    return SectionWrite::Written;
}
} // namespace

SectionWrite WriteInputSection(ScaleUpCase& c, const ReportSettings& settings) {
    std::string section;
    AppendInputSection(section, c, settings.decimalSeparator);
    // CreateOrTruncate makes this the first section of a fresh file. The rule sections'
    // AppendExisting opens depend on this call having run first.
    return WriteSection(c, ReportFile::OpenMode::CreateOrTruncate, section, settings);
}

SectionWrite WriteRuleSection(ScaleUpCase& c, ScaleUpRule rule, const ReportSettings& settings) {
    std::string section;
    AppendRuleSection(section, c, rule, settings.decimalSeparator);
    return WriteSection(c, ReportFile::OpenMode::AppendExisting, section, settings);
}

} // namespace quorvel
