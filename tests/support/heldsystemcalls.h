#pragma once

#include <functional>
#include <vector>

// Holds some system calls of the thread that asks for it, through the
// system's call filter: each of them, from then on, waits until the holder
// lets it go on, which lets a test do what another process would do right
// before it (move a folder, put a link at a name) and so force an
// interleaving without any switch in the program.
class HeldSystemCalls
{
public:
    // Called on the thread whose calls are to be held. false where the
    // system sets no such filter here.
    bool holdThisThread(const std::vector<int> &numbers);
    // The same, of the calls that carry one of the flags in flags as their
    // argument at position argument (the creations of files among openings).
    bool holdThisThread(const std::vector<int> &numbers, int argument, unsigned flags);
    ~HeldSystemCalls();

    HeldSystemCalls() = default;
    HeldSystemCalls(const HeldSystemCalls &) = delete;
    HeldSystemCalls &operator=(const HeldSystemCalls &) = delete;

    // Called on another thread than the held one, once it holds: until
    // ended() is true, each held call is given to before (its number) and
    // then goes on as it was asked.
    void letEachGoOn(const std::function<bool()> &ended, const std::function<void(int)> &before);
    // The same, before given the call's number and the thread that made it
    // (its id, as gettid() tells it to that thread).
    void letEachGoOnFrom(const std::function<bool()> &ended,
                         const std::function<void(int, int)> &before);

private:
    int m_listener = -1;
};
