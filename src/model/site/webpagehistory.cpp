/*
 * Keeps a bounded list of page names and a position in it, and moves that position as pages are
 * opened, deleted or stepped through. Each change ends in update(), which merges equal neighbours
 * and emits the signals that tell listeners where they can go. A position of -1 means that no
 * entry is current.
 */
#include "model/site/webpagehistory.h"

namespace {

// Drops every entry equal to the one before it; the first entry is compared
// with an empty text.
void removeAdjacentDuplicates(QVector<QString> &entries)
{
    QString previous;
    for (int i = 0; i < entries.count();) {
        if (entries.at(i) == previous) {
            entries.removeAt(i);
            continue;
        }
        previous = entries.at(i);
        ++i;
    }
}

} // namespace

WebPageHistory::WebPageHistory()
{
    clear();
}

void WebPageHistory::clear()
{
    m_position = -1;
    m_entries.clear();
    update();
}

void WebPageHistory::add(const QString &name)
{
    // Forward entries go first: dropping the oldest entry of a full history
    // while the user still stands before its forward entries would lose
    // pages that are still reachable.
    if (m_position + 1 < m_entries.count())
        m_entries.resize(qMax(0, m_position + 1));
    // Tested after the cut above: with ten entries and position 3, four stay, nothing more is
    // dropped, and the new name lands at index 4.
    if (m_entries.count() >= m_maximumSize)
        m_entries.removeFirst();
    m_entries.append(name);
    m_position = m_entries.count() - 1;
    update();
}

QString WebPageHistory::delete_page(const QString &name)
{
    // Splitting after the current entry lets the position be found again as the last entry kept on
    // the left. With A, B, C at position 1, deleting B makes A current and leaves C ahead.
    const int split = qBound(0, m_position + 1, m_entries.count());
    QVector<QString> before = m_entries.mid(0, split);
    QVector<QString> after = m_entries.mid(split);
    before.removeAll(name);
    after.removeAll(name);
    removeAdjacentDuplicates(before);
    removeAdjacentDuplicates(after);

    m_position = before.count() - 1;
    m_entries = before + after;
    update();
    if (m_position >= 0 && m_position < m_entries.count())
        return m_entries.at(m_position);
    return QString();
}

QString WebPageHistory::back()
{
    if (!canGoBack())
        return QString();
    --m_position;
    update();
    return m_entries.value(m_position);
}

QString WebPageHistory::forward()
{
    if (!canGoForward())
        return QString();
    ++m_position;
    update();
    return m_entries.value(m_position);
}

bool WebPageHistory::canGoBack() const
{
    return m_position > 0 && m_position - 1 < m_entries.count();
}

bool WebPageHistory::canGoForward() const
{
    return m_position + 1 < m_entries.count();
}

void WebPageHistory::update()
{
    QString previous;
    int i = 0;
    for (auto it = m_entries.begin(); it != m_entries.end(); ++i) {
        if (*it == previous) {
            it = m_entries.erase(it);
            if (m_position > 0 && m_position >= i)
                --m_position;
            continue;
        }
        previous = *it;
        ++it;
    }
    if (m_position >= m_entries.count())
        m_position = -1;

    // Both names are read before the first signal goes out; the guards keep at() in range and
    // leave the text empty where there is no neighbour.
    const QString previousName = canGoBack() ? m_entries.at(m_position - 1) : QString();
    const QString nextName = canGoForward() ? m_entries.at(m_position + 1) : QString();
    emit enabledPrev(canGoBack());
    emit enabledNext(canGoForward());
    emit changed(previousName, nextName);
}
