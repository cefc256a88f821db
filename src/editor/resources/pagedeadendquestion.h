#pragma once

#include "model/site/pagedeadend.h"
#include "model/site/pagelinkremoval.h"

#include <QCoreApplication>
#include <QList>
#include <optional>

class QWidget;
class WebProject;

// Asked before a page is deleted that menu entries or buttons lead to and
// nowhere else: names each of them and lets the user remove them with the
// page or keep them without a link.
class PageDeadEndQuestion
{
    Q_DECLARE_TR_FUNCTIONS(PageDeadEndQuestion)

public:
    // The most dead ends the question names one by one; it counts the rest.
    static constexpr int NamedAtMost = 12;

    PageDeadEndQuestion(WebProject &site, const QString &pageName, const QList<PageDeadEnd> &deadEnds);

    // What the user chose; none when the deletion is given up.
    std::optional<PageLinkRemoval::DeadEnds> ask(QWidget *parent) const;
    // One line per dead end named, and one counting the others.
    QStringList lines() const;

private:
    QString pageTitle(const QString &pageName) const;

    WebProject &m_site;
    QString m_pageName;
    QList<PageDeadEnd> m_deadEnds;
};
