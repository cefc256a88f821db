<?php
// @PART_GUARD@ (written by the program: a copy a publication cut short left under a part or aside name runs nothing)
// PHP's own warnings name the site's folders: never part of an answer.
if (function_exists('ini_set')) ini_set('display_errors', '0');
// How often one visitor (one address, see zuVisitorAddress, and every
// IPv6 address of one /56 together, see zuVisitorNetwork) may make the
// site's scripts mail or store what they post. Each kind of post has its
// limits: at most so many in each window of seconds. The counts are kept in
// the site's private place (see zuPrivateData.php); where they cannot be
// kept (no such place, or a full disk), every post that a limit holds is
// refused rather than none, and the visitor is told that the site cannot
// take it now, not that too much was sent.
require_once __DIR__ . '/zuPrivateData.php';

// The limits, by kind of post. A visitor past one of them gets the
// answer ZU_VISITOR_TRY_LATER.
$zuVisitorLimits = array(
    // Messages of the site's forms, each mailed to the owner.
    'form' => array(60 => 3, 86400 => 20),
    // Comments kept in the site's blogs, each of which may be mailed to the
    // owner.
    'blog' => array(60 => 3, 86400 => 30),
    // Counts of a blog's comments, and pages of them (each holds the
    // count): a page asks a count for each blog it links to.
    'blog_count' => array(60 => 60, 3600 => 600),
    // Orders mailed to the seller, and orders the shop refused.
    'order' => array(60 => 3, 86400 => 30),
    // Copies of an order mailed to the address the buyer typed.
    'order_copy' => array(3600 => 3),
    // Lines added to the seller's log of refused orders.
    'order_log' => array(86400 => 40),
);

// The key of the message the site's scripts show a visitor past a limit.
define('ZU_VISITOR_TRY_LATER', 'Too many posts, try again later');
// What zuVisitorRefusal() answers where the count cannot be kept.
define('ZU_VISITOR_CANNOT_COUNT', 'Posts cannot be counted');

// The keys of the messages that tell a visitor that the site cannot take
// a post of kind now, its count being impossible to keep.
$zuVisitorClosedMessages = array(
    'form' => 'Site cannot take messages now',
    'blog' => 'Site cannot take comments now',
    'blog_count' => 'Site cannot take comments now',
    'order' => 'Site cannot take orders now',
    'order_copy' => 'Site cannot take orders now',
    'order_log' => 'Site cannot take orders now',
);

// Every IPv6 /64 network of one /56, which a provider often gives one
// customer whole, together get this many times the limits of one visitor:
// no one posts past them by taking address after address of a /56.
define('ZU_VISITOR_NETWORK_SHARE', 4);

// The /56 network of the request's IPv6 address ("PREFIX::/56"); "" for an
// IPv4 one.
function zuVisitorNetwork()
{
    $address = isset($_SERVER['REMOTE_ADDR']) ? (string)$_SERVER['REMOTE_ADDR'] : '';
    $packed = @inet_pton($address);
    if ($packed === false || strlen($packed) !== 16
            || strncmp($packed, str_repeat("\0", 10) . "\xff\xff", 12) === 0)
        return '';
    return inet_ntop(substr($packed, 0, 7) . str_repeat("\0", 9)) . '/56';
}

// Counts one post of kind in the record key when times of the limits
// (each count of them multiplied by share) allow it, and answers "" then;
// ZU_VISITOR_TRY_LATER, and nothing counted, when one of them is reached;
// ZU_VISITOR_CANNOT_COUNT when the count cannot be kept. then, when given,
// runs before the count is kept, and a refusal of its stops it.
function zuVisitorCount($key, $limits, $share, $then = null)
{
    $longest = max(array_keys($limits));
    $now = time();
    return zuPrivateWithRecord('limits', $key,
        function ($times, $keep) use ($limits, $share, $longest, $now, $then) {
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
                if ($inWindow >= $count * $share)
                    return ZU_VISITOR_TRY_LATER;
            }
            $refusal = $then === null ? '' : $then();
            if ($refusal !== '')
                return $refusal;
            $kept[] = $now;
            return $keep($kept) ? '' : ZU_VISITOR_CANNOT_COUNT;
        }, ZU_VISITOR_CANNOT_COUNT);
}

// Counts one post of kind for this visitor, and for its IPv6 /56, when
// their limits allow it, and answers "" then; ZU_VISITOR_TRY_LATER, and
// nothing counted, when the visitor has reached one of them;
// ZU_VISITOR_CANNOT_COUNT when the count cannot be kept, so that the post
// is refused all the same.
function zuVisitorRefusal($kind)
{
    global $zuVisitorLimits;
    if (!isset($zuVisitorLimits[$kind]))
        return '';
    $limits = $zuVisitorLimits[$kind];
    zuPrivatePrune('limits', 2 * 86400);
    $network = zuVisitorNetwork();
    $shared = $network === '' ? null : function () use ($kind, $network, $limits) {
        return zuVisitorCount($kind . '|' . $network, $limits, ZU_VISITOR_NETWORK_SHARE);
    };
    return zuVisitorCount($kind . '|' . zuVisitorAddress(), $limits, 1, $shared);
}

// The key of the message a visitor refused a post of kind is shown, for
// refusal, an answer of zuVisitorRefusal() other than "".
function zuVisitorRefusalMessage($kind, $refusal)
{
    global $zuVisitorClosedMessages;
    if ($refusal !== ZU_VISITOR_CANNOT_COUNT)
        return $refusal;
    return isset($zuVisitorClosedMessages[$kind]) ? $zuVisitorClosedMessages[$kind]
                                                   : 'Site cannot take messages now';
}

// Counts one post of kind for this visitor when its limits allow it; false,
// and nothing counted, when the visitor has reached one of them or the
// count cannot be kept.
function zuVisitorTake($kind)
{
    return zuVisitorRefusal($kind) === '';
}
?>