/*
 * Builds the exception for a failed report write or close: its message is the error number, then
 * the C library's text for that number when the text is not empty.
 */
#include "ReportIoError.h"

#include <cstring>
#include <string>

namespace quorvel {
namespace {
std::string MessageFor(int errorNumber) {
    std::string message = "I/O error " + std::to_string(errorNumber);
    const char* text = std::strerror(errorNumber);
    if (text != nullptr && *text != '\0')
        message += std::string(": ") + text;
    return message;
}
} // namespace

ReportIoError::ReportIoError(int errorNumber)
    : std::runtime_error(MessageFor(errorNumber)), errorNumber_(errorNumber) {}

} // namespace quorvel
