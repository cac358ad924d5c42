#pragma once
// The program-wide mouse pointer: one application-wide override cursor for
// the hourglass, never a growing stack.

namespace pointer {

void setBusy();  // hourglass over every window
void setArrow(); // the normal pointer again (also used where the default pointer is asked)
bool isBusy();

} // namespace pointer
