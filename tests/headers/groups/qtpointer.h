// A guarded pointer to an object.
#pragma once
#include <QPointer>
