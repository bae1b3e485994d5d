#pragma once
// What this process has cost so far, as anyone's kernel reports it: the CPU time of all its threads
// (getrusage), its resident memory now and at its peak, and how long ago it started.

namespace tools {

double cpuSeconds();
double residentMegabytes();
double peakResidentMegabytes();
// Since the kernel started the process, before the program's libraries were loaded.
double secondsSinceStart();

}  // namespace tools
