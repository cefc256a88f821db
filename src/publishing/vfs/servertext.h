#pragma once

#include <QString>

// Text a server wrote (a certificate's names, a reply) made fit to show to
// the user: no control, formatting or bidirectional character is left that
// could hide or reorder what the user reads (each run of them is shown as
// one replacement character), and a text longer than its bound is cut, with
// an ellipsis where it was cut.
class ServerText
{
public:
    // What a host name or address can hold at most.
    static constexpr int MaximumNameLength = 253;

    // At most maximumLength characters (and the ellipsis).
    static QString shown(const QString &text, int maximumLength);
};
