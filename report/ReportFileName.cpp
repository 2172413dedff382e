// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ReportFileName.h"

namespace quorvel {
namespace {
bool IsContinuationByte(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Length of the UTF-8 sequence a lead byte starts, 0 when it is no lead byte.
std::size_t SequenceLength(unsigned char lead) {
    // A byte such as 0xC3 masks to 0xC0 and starts two bytes; continuation bytes (0x80 to 0xBF)
    // and bytes from 0xF8 on return 0.
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 0;
}

// Checks only the byte pattern: each lead byte must be followed, before the end, by exactly its
// count of continuation bytes.
bool IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = SequenceLength(static_cast<unsigned char>(text[i]));
        if (length == 0 || i + length > text.size())
            return false;
        for (std::size_t j = 1; j < length; ++j)
            if (!IsContinuationByte(static_cast<unsigned char>(text[i + j])))
                return false;
        i += length;
    }
    return true;
}
} // namespace

std::string_view CutReportFileName(std::string_view text) {
    if (text.size() <= MaxReportFileNameBytes)
        return text;
    std::size_t cut = MaxReportFileNameBytes;
    if (IsUtf8(text)) {
        // text[cut] exists because the text is longer than the limit; backing off continuation
        // bytes drops a character split by the cut, e.g. with limit 4, "abc" plus a two-byte
        // character keeps "abc".
        while (cut > 0 && IsContinuationByte(static_cast<unsigned char>(text[cut])))
            --cut;
    }
    // Text that is not UTF-8 is cut at exactly MaxReportFileNameBytes bytes.
    return text.substr(0, cut);
}

} // namespace quorvel
