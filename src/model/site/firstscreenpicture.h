#pragma once

#include <QStringView>

class QString;

// The picture a page's first screen shows largest, which the page asks
// for before its scripts.
class FirstScreenPicture
{
public:
    // The address (as the page writes it) of the largest picture of
    // content, the markup of a page's body, that starts within its first
    // screen, by the size its tag gives; empty when there is none. Its
    // srcset, where it has one, goes to srcset: a dense screen takes a copy
    // of its own.
    static QString find(QStringView content, QString *srcset);
};
