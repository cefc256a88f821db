#pragma once

#include <QByteArray>

// The time every transport waits for a server that says nothing, set
// through the environment as a user would set it
// (QUILLORA_SERVER_SILENCE_SECONDS) for as long as the object lives, and
// put back as it was after. A test whose server never answers, or answers
// last with a silence, waits that long instead of a user's full time;
// transports made while it lives take it.
class ServerSilenceSetting
{
public:
    explicit ServerSilenceSetting(int seconds);
    ~ServerSilenceSetting();
    ServerSilenceSetting(const ServerSilenceSetting &) = delete;
    ServerSilenceSetting &operator=(const ServerSilenceSetting &) = delete;

private:
    bool m_wasSet = false;
    QByteArray m_previous;
};
