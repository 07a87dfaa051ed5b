#pragma once

#include <QString>
#include <cstdio>
#include <optional>

// Reads one line of secret text from `in`, without its line end. When `in` is
// a terminal, `prompt` is written to `promptOut` and the typed characters are
// not echoed; otherwise the line is read as it comes and nothing is written.
// No value at the end of the input.
std::optional<QString> ReadSecretLine(const QString& prompt, std::FILE* in = stdin, std::FILE* promptOut = stderr);

// Whether `in` is a terminal.
bool IsTerminal(std::FILE* in);
