<?php
// How often one visitor (one address, see zuVisitorAddress) may make the
// site's scripts mail or store what they post. Each kind of post has its
// limits: at most so many in each window of seconds. The counts are kept in
// the site's private folder; a host where no such folder can be made keeps
// none, and then nothing is limited.
require_once __DIR__ . '/zuPrivateData.php';

// Copies of an order mailed to the address the buyer typed: a few an hour.
$zuVisitorLimits = array(
    'order_copy' => array(3600 => 3),
);

// Counts one post of kind for this visitor when its limits allow it; false,
// and nothing counted, when the visitor has reached one of them.
function zuVisitorTake($kind)
{
    global $zuVisitorLimits;
    if (!isset($zuVisitorLimits[$kind]))
        return true;
    $limits = $zuVisitorLimits[$kind];
    $longest = max(array_keys($limits));
    $now = time();
    zuPrivatePrune('limits', 2 * 86400);
    return zuPrivateUpdate('limits', $kind . '|' . zuVisitorAddress(),
        function ($times) use ($limits, $longest, $now) {
            $kept = array();
            foreach (is_array($times) ? $times : array() as $time) {
                if (is_int($time) && $time > $now - $longest && $time <= $now)
                    $kept[] = $time;
            }
            foreach ($limits as $window => $count) {
                $inWindow = 0;
                foreach ($kept as $time) {
                    if ($time > $now - $window)
                        ++$inWindow;
                }
                if ($inWindow >= $count)
                    return array($kept, false);
            }
            $kept[] = $now;
            return array($kept, true);
        }, true);
}
?>
