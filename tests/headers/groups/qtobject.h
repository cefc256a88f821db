// The object model.
#pragma once
#include <QObject>
