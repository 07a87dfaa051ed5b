/*
 * Reads a secret line from a stream. Echo is switched off only while a terminal is being read, and
 * the raw bytes are wiped once converted.
 */
#include "platform/system/SecretInput.h"

#include <QByteArray>
#include <termios.h>
#include <unistd.h>

namespace {

// The terminal without echo for as long as the object lives.
class EchoOff {
public:
    explicit EchoOff(int fd) : m_fd(fd)
    {
        // If the terminal settings cannot be read, the object stays inactive and the destructor
        // restores nothing.
        if (tcgetattr(fd, &m_saved) != 0)
            return;
        termios quiet = m_saved;
        // Only ECHO is cleared; canonical mode stays on, so the terminal still edits the line and
        // delivers it on Enter.
        quiet.c_lflag &= ~tcflag_t(ECHO);
        // TCSAFLUSH also discards input that was received but not yet read, so typing that came
        // before the prompt is not taken as the secret.
        m_active = tcsetattr(fd, TCSAFLUSH, &quiet) == 0;
    }
    ~EchoOff()
    {
        if (m_active)
            tcsetattr(m_fd, TCSAFLUSH, &m_saved);
    }
    EchoOff(const EchoOff&) = delete;
    EchoOff& operator=(const EchoOff&) = delete;

private:
    int m_fd;
    termios m_saved{};
    bool m_active = false;
};

} // namespace

bool IsTerminal(std::FILE* in)
{
    return isatty(fileno(in)) == 1;
}

std::optional<QString> ReadSecretLine(const QString& prompt, std::FILE* in, std::FILE* promptOut)
{
    const bool terminal = IsTerminal(in);
    if (terminal) {
        std::fputs(prompt.toLocal8Bit().constData(), promptOut);
        std::fflush(promptOut);
    }
    QByteArray line;
    bool any = false;
    {
        // Kept in this inner scope so that echo is restored before the newline below is written.
        std::optional<EchoOff> quiet;
        if (terminal)
            quiet.emplace(fileno(in));
        for (int c; (c = std::fgetc(in)) != EOF;) {
            any = true;
            if (c == '\n')
                break;
            line.append(char(c));
        }
    }
    if (terminal) {
        std::fputc('\n', promptOut); // the Enter that was not echoed
        std::fflush(promptOut);
    }
    // No value only when the input ended before any byte. A bare "\n" gives an empty string, and
    // text cut off by the end of input is returned as it is.
    if (!any)
        return std::nullopt;
    if (line.endsWith('\r'))
        line.chop(1);
    const QString text = QString::fromUtf8(line);
    // Overwrites the bytes held in the QByteArray once the QString has been made from them.
    line.fill('\0');
    return text;
}
