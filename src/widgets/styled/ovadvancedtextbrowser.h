#pragma once

#include <QColor>
#include <QLabel>
#include <QMap>
#include <QString>

// A word-wrapped rich-text label whose links are keys: a clicked link is
// resolved through the label's own links, then the application link table,
// reported, and opened in the default browser unless that is switched off.
class OvAdvancedTextBrowser : public QLabel
{
    Q_OBJECT

public:
    explicit OvAdvancedTextBrowser(QWidget *parent = nullptr, const char *name = nullptr);

    void setTextAlignment(int alignment);
    void setOpenLinks(bool open);
    void setLink(const QString &key, const QString &address);

    // The address of link (simplified): the label's own, else the
    // application table's, else the link itself.
    QString resolveLink(const QString &link) const;
    void openLink(const QString &link);

signals:
    void advancedTextLinkClicked(const QString &address);

public slots:
    // An empty text changes nothing. A valid colour colours the text.
    void setText(const QString &text, const QColor &colour);
    void setText(const QString &text);
    void onLinkClicked(const QString &link);

private:
    QMap<QString, QString> m_links;
    QString m_text;
    int m_alignment = Qt::AlignLeft;
    bool m_openLinks = true;
};
