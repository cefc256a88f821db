#pragma once

#include <QObject>
#include <QString>
#include <QVector>

// Back-and-forward history of the pages opened in the page editor, like a
// browser's. Announces by signals whether moving back or forward is
// possible. Page names are compared as exact texts.
class WebPageHistory : public QObject
{
    Q_OBJECT

public:
    WebPageHistory();

    void clear();
    // The page one entry back (forward), which becomes the current one; an
    // empty text, and nothing changed, when there is none.
    QString back();
    QString forward();
    bool canGoBack() const;
    bool canGoForward() const;
    // Merges equal neighbours and announces the state.
    void update();

    const QVector<QString> &entries() const { return m_entries; }
    int position() const { return m_position; }

signals:
    void enabledPrev(bool enabled);
    void enabledNext(bool enabled);
    void changed(const QString &previous, const QString &next);

public slots:
    void add(const QString &name);
    // Removes every entry of name; returns the page now at the position, or
    // an empty text.
    QString delete_page(const QString &name);

private:
    const int m_maximumSize = 10;
    QVector<QString> m_entries;
    int m_position = -1;
};
