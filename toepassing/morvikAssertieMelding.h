#pragma once

// Sends the toolkit's assertions to standard error instead of a dialog when
// nobody can answer one: a release build, a run without a user, a terminal
// run. True when it did; otherwise the toolkit's own handler stays.
bool stuurAssertiesNaarLog(bool terminalModus);
