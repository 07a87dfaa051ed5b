#pragma once

#include <cstdio>

// The "--hash-password" command of Quelmar: reads a password (asked twice on
// a terminal, without echo; one line otherwise) and prints the value to store
// in "Mdp" or DefaultUnlockPassword instead of the password in clear. The
// password itself is never written anywhere. Returns the exit code.
int RunHashPasswordCommand(std::FILE* in = stdin, std::FILE* out = stdout, std::FILE* messages = stderr);

inline constexpr const char* HashPasswordOption = "--hash-password";
