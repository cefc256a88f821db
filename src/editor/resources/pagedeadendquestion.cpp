/*
 * Puts a modal question about a page's dead ends and turns the clicked button into an answer for
 * the caller. ask() takes its heading from pageTitle() and its body from lines(), which names the
 * holding pages through pageTitle() as well. Nothing is removed here; the caller acts on the
 * returned choice. The site is held by reference and must outlive the object.
 */
#include "editor/resources/pagedeadendquestion.h"

#include "model/resources/virtualfileentry.h"
#include "model/site/componentkinds.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"
#include "widgets/styled/stylizedmessagebox.h"

#include <QApplication>
#include <QPushButton>

PageDeadEndQuestion::PageDeadEndQuestion(WebProject &site, const QString &pageName,
                                         const QList<PageDeadEnd> &deadEnds)
    : m_site(site)
    , m_pageName(pageName)
    , m_deadEnds(deadEnds)
{
}

QString PageDeadEndQuestion::pageTitle(const QString &pageName) const
{
    const WebPageData *page = m_site.loadPage(pageName, true);
    // The plain page name stands in twice: when the page cannot be loaded, and when its path and
    // virtual name are both empty.
    if (!page)
        return pageName;
    const VirtualFileEntry entry = page->virtualFileEntry();
    const QString title = entry.path() + entry.virtualName();
    return title.isEmpty() ? pageName : title;
}

QStringList PageDeadEndQuestion::lines() const
{
    QStringList lines;
    for (int i = 0; i < m_deadEnds.size() && i < NamedAtMost; ++i) {
        const PageDeadEnd &deadEnd = m_deadEnds.at(i);
        QString kind = ComponentKinds::kindName(deadEnd.className);
        if (kind.isEmpty())
            kind = deadEnd.className;
        QStringList quoted;
        for (const QString &label : deadEnd.labels)
            quoted << QLatin1Char('"') + label + QLatin1Char('"');
        const QString labels = quoted.isEmpty() ? tr("(without a label)")
                                                : quoted.join(QStringLiteral(" / "));
        // One arg() call with three strings replaces them in a single pass. With chained calls, a
        // label containing "%3" would be taken for the place of the page title.
        lines << (deadEnd.wholeComponent
                      ? tr("%1 %2 on the page %3")
                      : tr("%1 entry %2 on the page %3"))
                     .arg(kind, labels, pageTitle(deadEnd.holder));
    }
    // With 15 dead ends, 12 lines are followed by one that counts the other 3; with exactly 12
    // there is no such line.
    if (m_deadEnds.size() > NamedAtMost)
        lines << tr("and %n more", nullptr, m_deadEnds.size() - NamedAtMost);
    return lines;
}

std::optional<PageLinkRemoval::DeadEnds> PageDeadEndQuestion::ask(QWidget *parent) const
{
    StylizedMessageBox box(parent, QPixmap(QStringLiteral(":/images/about.png")),
                           tr("These lead only to the page %1:").arg(pageTitle(m_pageName)),
                           lines().join(QLatin1Char('\n')),
                           tr("Without the page they would lead nowhere. Remove them with the "
                              "page, or keep them without a link: the editor marks them."));
    box.setWindowTitle(QApplication::applicationName());
    box.setStandardButtons(QDialogButtonBox::Discard | QDialogButtonBox::Ignore
                           | QDialogButtonBox::Cancel);
    // button() finds a button only once setStandardButtons() has created it. The new captions
    // leave its standard identity alone, and the answer is read from that identity, not from the
    // text.
    box.buttonBox()->button(QDialogButtonBox::Discard)->setText(tr("Remove them"));
    box.buttonBox()->button(QDialogButtonBox::Ignore)->setText(tr("Keep them without a link"));
    box.setDefaultButton(QDialogButtonBox::Discard);
    // The box closes on its accepting and rejecting buttons only.
    QObject::connect(&box, &StylizedMessageBox::clicked, &box, [&box](QAbstractButton *button) {
        if (box.buttonBox()->standardButton(button) == QDialogButtonBox::Discard)
            box.accept();
    });
    box.exec();
    switch (box.mClickedStandardButton) {
    case QDialogButtonBox::Discard:
        return PageLinkRemoval::DeadEnds::Remove;
    case QDialogButtonBox::Ignore:
        return PageLinkRemoval::DeadEnds::KeepWithoutLink;
    default:
        // Cancel, or closed without an answer: the page stays.
        return std::nullopt;
    }
}
