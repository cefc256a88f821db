/*
 * Hands the operation and its stop function to ConcurrentOperations as the sole entry, so index 0
 * gives its time.
 */
#include "timedoperation.h"

#include "concurrentoperations.h"

qint64 TimedOperation::run(const std::function<void()> &operation, int limitMilliseconds,
                           const std::function<void()> &stop)
{
    ConcurrentOperations operations;
    operations.add([&operation](const ConcurrentOperations::Clock &) { operation(); }, stop);
    operations.run(limitMilliseconds);
    return operations.took(0);
}
