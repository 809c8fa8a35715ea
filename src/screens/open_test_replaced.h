#pragma once

#include "screens/confirmation.h"

// Asked before a new run takes the place of the open test kept: its answers would be lost.
Confirmation throwingOpenTestAway();
