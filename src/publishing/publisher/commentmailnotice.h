#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class WebProject;

// What the end of a publication tells the owner of a site whose blogs mail
// him each new comment while the publication settings give no address for
// the site's mails: the comments are kept, and their mails go nowhere,
// which nothing else would tell him.
class CommentMailNotice
{
    Q_DECLARE_TR_FUNCTIONS(CommentMailNotice)

public:
    CommentMailNotice() = default;
    // Reads, before the run, whether the blogs of project mail its owner
    // each new comment and the address the site's mails go to, in the
    // publication settings the run writes the site's mail function with.
    explicit CommentMailNotice(const WebProject *project);

    // What the end of a run that generated generatedFiles tells; empty
    // unless a page links to a blog whose comments are mailed to no
    // address.
    QString notice(const QStringList &generatedFiles) const;

private:
    bool m_mailsOwner = false;
    QString m_address;
};
