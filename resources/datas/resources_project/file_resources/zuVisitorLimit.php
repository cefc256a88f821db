<?php
// @PART_GUARD@ (written by the program: a copy a publication cut short left under a part or aside name runs nothing)
// PHP's own warnings name the site's folders: never part of an answer.
if (function_exists('ini_set')) ini_set('display_errors', '0');
// How often one visitor (one address, see zuVisitorAddress, and the IPv6
// networks around it together, see zuVisitorNetworks) may make the site's
// scripts mail or store what they post, and how many mails the whole site
// sends its owner in an hour (see zuVisitorOwnerMail). Each kind of post
// has its limits: at most so many in each window of seconds. The counts
// are kept in the site's private place (see zuPrivateData.php); where they
// cannot be kept (no such place, or a full disk), every post that a limit
// holds is refused rather than none, and the visitor is told that the site
// cannot take it now, not that too much was sent.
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

// The networks of an IPv6 address by the length of their prefix, each
// with the share of one visitor's limits (its /64) that all of its
// addresses together get, each a few times the share of the one below: a
// provider gives one customer a /56 (or a /48), a tunnel broker a /48 of
// its /32. No one posts past them by taking address after address of a
// network he holds, however wide, and one who spends his network's share
// leaves room in the wider one for his neighbours.
$zuVisitorNetworkShares = array(56 => 8, 48 => 16, 32 => 32);
// Kinds counted on no wider network than this prefix: a record keeps one
// time per count, and the share of a /48 or a /32 of a blog's counts (tens
// of thousands an hour) would not fit in one. Counts cost a read, not a
// record or a mail.
$zuVisitorWidestNetwork = array('blog_count' => 56);

// The most mails the site's forms and blog send their owner in an hour,
// and the most of them posts of one network (see zuVisitorWideNetwork)
// make it send: past them a form's message is refused, a blog's comment
// kept without a mail, and the owner gets, once the hour is over, one mail
// that says how many came past them.
define('ZU_VISITOR_OWNER_MAILS', 48);
define('ZU_VISITOR_OWNER_MAILS_NETWORK', 12);
define('ZU_VISITOR_OWNER_HOUR', 3600);
// What zuVisitorOwnerMail() answers where the site's own bound is reached.
define('ZU_VISITOR_SITE_BUSY', 'Site busy');

// The networks of the request's IPv6 address ("PREFIX::/LENGTH") by the
// length of their prefix, as zuVisitorNetworkShares names them; none for
// an IPv4 one.
function zuVisitorNetworks()
{
    global $zuVisitorNetworkShares;
    $address = isset($_SERVER['REMOTE_ADDR']) ? (string)$_SERVER['REMOTE_ADDR'] : '';
    $packed = @inet_pton($address);
    if ($packed === false || strlen($packed) !== 16
            || strncmp($packed, str_repeat("\0", 10) . "\xff\xff", 12) === 0)
        return array();
    $networks = array();
    foreach (array_keys($zuVisitorNetworkShares) as $length)
        $networks[$length] = zuVisitorPrefix($packed, $length);
    return $networks;
}

// The network of length bits of the packed address, "PREFIX/LENGTH".
function zuVisitorPrefix($packed, $length)
{
    $bytes = intdiv($length, 8);
    return inet_ntop(substr($packed, 0, $bytes) . str_repeat("\0", strlen($packed) - $bytes))
        . '/' . $length;
}

// The widest network one holder has, which the owner's page names each
// comment by and whose posts get a part of the site's mails: an IPv6
// address's /48, an IPv4 address's /24.
function zuVisitorWideNetwork()
{
    $address = zuVisitorAddress();
    $packed = @inet_pton(preg_replace('#/[0-9]+\z#', '', $address));
    if ($packed === false)
        return $address;
    return zuVisitorPrefix($packed, strlen($packed) === 4 ? 24 : 48);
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

// Counts one post of kind for this visitor, and for each of its IPv6
// networks, when their limits allow it (and, for a form's message, the
// site's mails to its owner, see zuVisitorOwnerMail), and answers ""
// then; ZU_VISITOR_TRY_LATER, and nothing counted, when the visitor or
// one of its networks has reached one of them, ZU_VISITOR_SITE_BUSY where
// the site sent its owner as many mails as an hour takes;
// ZU_VISITOR_CANNOT_COUNT when the count cannot be kept, so that the post
// is refused all the same.
function zuVisitorRefusal($kind)
{
    global $zuVisitorLimits, $zuVisitorNetworkShares, $zuVisitorWidestNetwork;
    if (!isset($zuVisitorLimits[$kind]))
        return '';
    $widest = isset($zuVisitorWidestNetwork[$kind]) ? $zuVisitorWidestNetwork[$kind] : 0;
    $limits = $zuVisitorLimits[$kind];
    zuPrivatePrune('limits', 2 * 86400);
    // From the widest network in: each count is kept once those within it
    // allow the post.
    $count = $kind === 'form' ? 'zuVisitorOwnerMail' : null;
    foreach (array_reverse(zuVisitorNetworks(), true) as $length => $network) {
        if ($length < $widest)
            continue;
        $share = $zuVisitorNetworkShares[$length];
        $count = function () use ($kind, $network, $limits, $share, $count) {
            return zuVisitorCount($kind . '|' . $network, $limits, $share, $count);
        };
    }
    return zuVisitorCount($kind . '|' . zuVisitorAddress(), $limits, 1, $count);
}

// Counts one mail to the site's owner, of a post of this visitor, when
// the site's bounds allow it, and answers "" then; else the post is
// counted as one that came past them and the answer is
// ZU_VISITOR_TRY_LATER where this visitor's network sent its part,
// ZU_VISITOR_SITE_BUSY where the site sent its owner as many as an hour
// takes, ZU_VISITOR_CANNOT_COUNT where the count cannot be kept. The
// first one of an hour mails the owner first how many came past them the
// hour before, where any did.
function zuVisitorOwnerMail()
{
    $now = time();
    $network = zuVisitorWideNetwork();
    $summary = null;
    $answer = zuPrivateWithRecord('limits', 'owner mails',
        function ($kept, $keep) use ($now, $network, &$summary) {
            $fresh = array('start' => $now, 'sent' => 0, 'more' => 0, 'networks' => array());
            $hour = is_array($kept) && isset($kept['start'], $kept['sent'], $kept['more'], $kept['networks'])
                && is_int($kept['start']) && is_int($kept['sent']) && is_int($kept['more'])
                && is_array($kept['networks']) && $kept['start'] <= $now ? $kept : $fresh;
            $past = null;
            if ($now >= $hour['start'] + ZU_VISITOR_OWNER_HOUR) {
                if ($hour['more'] > 0)
                    $past = array($hour['start'], $hour['more']);
                $hour = $fresh;
            }
            $sent = isset($hour['networks'][$network]) && is_int($hour['networks'][$network])
                ? $hour['networks'][$network] : 0;
            if ($hour['sent'] >= ZU_VISITOR_OWNER_MAILS) {
                $answer = ZU_VISITOR_SITE_BUSY;
            } elseif ($sent >= ZU_VISITOR_OWNER_MAILS_NETWORK) {
                $answer = ZU_VISITOR_TRY_LATER;
            } else {
                $answer = '';
                ++$hour['sent'];
                $hour['networks'][$network] = $sent + 1;
            }
            if ($answer !== '')
                ++$hour['more'];
            if (!$keep($hour))
                return ZU_VISITOR_CANNOT_COUNT;
            $summary = $past;
            return $answer;
        }, ZU_VISITOR_CANNOT_COUNT);
    if ($summary !== null && function_exists('zuSendMail'))
        zuVisitorOwnerMailSummary($summary[0], $summary[1]);
    return $answer;
}

// Tells the site's owner, in the site's own language, how many posts came
// in the hour from start past the bound of the mails he is sent.
function zuVisitorOwnerMailSummary($start, $more)
{
    $texts = function_exists('zuFormMessages') && function_exists('zuSiteLanguage')
        ? zuFormMessages(zuSiteLanguage()) : array();
    $text = function ($key) use ($texts) {
        return function_exists('zuMessageText') ? zuMessageText($texts, $key) : $key;
    };
    $body = str_replace(array('%1', '%2', '%3', '%4', '%5'),
        array(gmdate('Y-m-d H:i', $start), gmdate('H:i', $start + ZU_VISITOR_OWNER_HOUR),
              (string)$more, (string)ZU_VISITOR_OWNER_MAILS, (string)ZU_VISITOR_OWNER_MAILS_NETWORK),
        $text('Between %1 and %2 (UTC), %3 more messages and comments came to the site than it'
              . ' mails you in an hour (%4, %5 of them from one network).'));
    zuSendMail('', $text('Messages the site did not mail you'),
        $body . "\n\n" . $text('The messages of the site\'s forms were refused, their senders asked'
            . ' to try again later; the comments were kept without a mail: the blog\'s'
            . ' administration page shows them.') . "\n");
}

// The key of the message a visitor refused a post of kind is shown, for
// refusal, an answer of zuVisitorRefusal() other than "".
function zuVisitorRefusalMessage($kind, $refusal)
{
    global $zuVisitorClosedMessages;
    if ($refusal !== ZU_VISITOR_CANNOT_COUNT && $refusal !== ZU_VISITOR_SITE_BUSY)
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