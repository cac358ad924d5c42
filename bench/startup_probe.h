#pragma once
// Start-up measurement: on the first paint of the given window, prints the
// monotonic clock and the peak memory so far, then ends the process. Built
// only into the benchmark copies of the program.

class QWidget;

namespace startupprobe {
void install(QWidget *window);
}
