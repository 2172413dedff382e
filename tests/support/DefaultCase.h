#pragma once

#include "ScaleUpCase.h"

namespace quorvel::test {

// The nine inputs as the window's initial texts give them.
inline ScaleUpCase DefaultCase() {
    ScaleUpCase c;
    c.DiameterOrig = 6.5;
    c.LdOrig = 29;
    c.DepthOrig = 0.4;
    c.RpmOrig = 60.5;
    c.OutputOrig = 60.9;
    c.PowerOrig = 20;
    c.PowerLawN = 0.7;
    c.DiameterNew = 15;
    c.LdNewInput = 29;
    return c;
}

} // namespace quorvel::test
