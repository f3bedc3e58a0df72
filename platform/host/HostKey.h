#pragma once

// Keys the hosts hand to the focused text as editing commands (typed text and the input
// method's text come separately).
enum class HostKey { Backspace, Return, Left, Right, Home, End, SelectAll, Copy, Cut, Paste, Escape };
