#pragma once

#include <stdexcept>

namespace quorvel {

// A write or close of the report file failed after it was opened.
class ReportIoError : public std::runtime_error {
public:
    explicit ReportIoError(int errorNumber);
    int errorNumber() const noexcept { return errorNumber_; }

private:
    int errorNumber_;
};

} // namespace quorvel
