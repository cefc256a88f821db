#pragma once

#include <QString>
#include <QStringList>

// A way to a page that leads nowhere once the page is deleted: a component
// that is nothing but its link there (a button), or an entry of one (a menu
// entry without sub-entries of its own, or whose sub-entries all go too).
struct PageDeadEnd
{
    // The file name of the page or template that holds it.
    QString holder;
    // The registered class name of the component.
    QString className;
    // Whether it is the whole component rather than one of its entries.
    bool wholeComponent = false;
    // What it reads, each text once, in the order of its languages.
    QStringList labels;
};
