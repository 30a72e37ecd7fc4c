#pragma once

// The Qt message log of the tool. Debug and info lines are off unless the
// logging rules of Qt turn them on; warnings are held back and shown only
// when the run fails, so a successful run leaves standard error empty while
// a failed one still tells why.
namespace ToolMessages {

// Before the application object, whose own start-up may already talk.
void install();
// Flushes standard output; a run whose output was lost fails. Returns the
// final exit status.
int finish(int status);

} // namespace ToolMessages
