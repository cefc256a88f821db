// A list.
#pragma once
#include <QList>
