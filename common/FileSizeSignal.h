#pragma once

// A write beyond the file-size limit (ulimit -f) raises SIGXFSZ, which ends
// the program unless the signal is ignored; ignored, the write fails and the
// writer reports it like any other write error. Every writer of the user's
// files calls this before its first write. A handler the program set itself
// is left alone.
void IgnoreFileSizeSignal();
