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
// make it send. The hour's mails are shared among the networks: one is
// mailed while what its network was sent is less than what the hour has
// left (see zuVisitorTakesShare()), so that the networks that post most
// are bounded first and a visitor of one that has not posted is mailed
// while anything is left. Past them a form's message is kept for the
// owner (see zuVisitorHold()), a blog's comment kept without a mail, and
// the owner gets, once the hour is over, one mail that says how many came
// past them and holds the messages kept.
define('ZU_VISITOR_OWNER_MAILS', 48);
define('ZU_VISITOR_OWNER_MAILS_NETWORK', 12);
define('ZU_VISITOR_OWNER_HOUR', 3600);
// The most form messages kept for the owner's next summary, and the most
// bytes of the text of one: what a crowd can make the owner read beyond
// the hour's mails. When they are all taken, one of the network that
// holds most of them makes room for a message of a network that holds
// fewer; a message of the network that holds most is refused, its sender
// asked to try again later.
define('ZU_VISITOR_HELD', 100);
define('ZU_VISITOR_HELD_TEXT', 8192);
// What zuVisitorOwnerMail() answers where the hour leaves this visitor's
// network no mail now.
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
// networks, when their limits allow it, and answers "" then;
// ZU_VISITOR_TRY_LATER, and nothing counted, when the visitor or one of
// its networks has reached one of them; ZU_VISITOR_CANNOT_COUNT when the
// count cannot be kept, so that the post is refused all the same. then,
// when given, runs once every limit allows the post, before anything is
// counted: its refusal (an answer other than "") is the answer, and
// nothing is counted.
function zuVisitorRefusal($kind, $then = null)
{
    global $zuVisitorLimits, $zuVisitorNetworkShares, $zuVisitorWidestNetwork;
    if (!isset($zuVisitorLimits[$kind]))
        return '';
    $widest = isset($zuVisitorWidestNetwork[$kind]) ? $zuVisitorWidestNetwork[$kind] : 0;
    $limits = $zuVisitorLimits[$kind];
    zuPrivatePrune('limits', 2 * 86400);
    // From the widest network in: each count is kept once those within it
    // allow the post.
    $count = $then;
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

// Takes a form's message for the site's owner, of subject and text:
// counts it for this visitor and its networks (see zuVisitorRefusal()),
// then has it mailed now where the hour's mails leave the visitor's
// network one (see zuVisitorOwnerMail()), else keeps it for the owner's
// next summary (see zuVisitorHold()). "" once it is taken, mail then
// telling whether the caller mails it now; else the refusal.
function zuVisitorMessageRefusal($subject, $text, &$mail)
{
    $mail = false;
    return zuVisitorRefusal('form', function () use ($subject, $text, &$mail) {
        $answer = zuVisitorOwnerMail();
        if ($answer === '')
            $mail = true;
        return $answer === ZU_VISITOR_SITE_BUSY ? zuVisitorHold($subject, $text) : $answer;
    });
}

// Whether a network that took took of a bound shared among networks,
// left of which is still free, takes one more: while what it took is
// less than what is left. The networks that take most are bounded first,
// and one that took none is taken while anything is left.
function zuVisitorTakesShare($took, $left)
{
    return $took < $left;
}

// Counts one mail to the site's owner, of a post of this visitor, when
// the hour's mails leave its network one, and answers "" then; else the
// post is counted as one that came past them and the answer is
// ZU_VISITOR_SITE_BUSY; ZU_VISITOR_CANNOT_COUNT where the count cannot be
// kept. The first one of an hour mails the owner first how many came past
// them before, and the messages kept for him (see zuVisitorHold()).
function zuVisitorOwnerMail()
{
    $now = time();
    $network = zuVisitorWideNetwork();
    $summary = null;
    $answer = zuPrivateWithRecord('limits', 'owner mails',
        function ($kept, $keep) use ($now, $network, &$summary) {
            $fresh = array('start' => $now, 'sent' => 0, 'more' => 0, 'networks' => array());
            $known = is_array($kept) && isset($kept['start'], $kept['sent'], $kept['more'], $kept['networks'])
                && is_int($kept['start']) && is_int($kept['sent']) && is_int($kept['more'])
                && is_array($kept['networks']) && $kept['start'] <= $now;
            $hour = $known ? $kept : $fresh;
            // A new hour: what the one before did not mail goes first.
            $past = $known ? null : array($now, 0);
            if ($now >= $hour['start'] + ZU_VISITOR_OWNER_HOUR) {
                $past = array($hour['start'], $hour['more']);
                $hour = $fresh;
            }
            $sent = isset($hour['networks'][$network]) && is_int($hour['networks'][$network])
                ? $hour['networks'][$network] : 0;
            if ($sent < ZU_VISITOR_OWNER_MAILS_NETWORK
                    && zuVisitorTakesShare($sent, ZU_VISITOR_OWNER_MAILS - $hour['sent'])) {
                $answer = '';
                ++$hour['sent'];
                $hour['networks'][$network] = $sent + 1;
            } else {
                $answer = ZU_VISITOR_SITE_BUSY;
                ++$hour['more'];
            }
            if (!$keep($hour))
                return ZU_VISITOR_CANNOT_COUNT;
            $summary = $past;
            return $answer;
        }, ZU_VISITOR_CANNOT_COUNT);
    if ($summary !== null && function_exists('zuSendMail'))
        zuVisitorOwnerMailSummary($summary[0], $summary[1]);
    return $answer;
}

// The form messages kept for the site's owner (see ZU_VISITOR_HELD), in
// the records' folder "owner": "held", {"next", "waiting", "mailed",
// "refused"}: the number the next message gets, the messages waiting for
// the next summary and those the last one held (each [number, time,
// network]), and how many the bound refused since; "message|NUMBER", each
// message's [subject, text]. Those of the last summary stay until the next
// one, for the owner's page. A list that does not read is left as it is,
// and the messages are refused as the site cannot take them now.
define('ZU_VISITOR_HELD_FOLDER', 'owner');

// The list of the messages kept, as read; false for one that does not
// read.
function zuVisitorHeldList($value)
{
    if ($value === false)
        return false;
    $list = array('next' => 1, 'waiting' => array(), 'mailed' => array(), 'refused' => 0);
    if (!is_array($value))
        return $list;
    if (isset($value['next']) && is_int($value['next']) && $value['next'] > 0)
        $list['next'] = $value['next'];
    if (isset($value['refused']) && is_int($value['refused']) && $value['refused'] > 0)
        $list['refused'] = $value['refused'];
    foreach (array('waiting', 'mailed') as $part) {
        foreach (isset($value[$part]) && is_array($value[$part]) ? $value[$part] : array() as $entry) {
            if (is_array($entry) && count($entry) === 3 && is_int($entry[0]) && is_int($entry[1])
                    && is_string($entry[2]))
                $list[$part][] = $entry;
        }
    }
    return $list;
}

// Keeps a form's message, of subject and text, for the owner's next
// summary; "" once it is kept, ZU_VISITOR_TRY_LATER where the messages
// kept are as many as the bound takes and this visitor's network holds
// the most of them, ZU_VISITOR_CANNOT_COUNT where it cannot be kept.
function zuVisitorHold($subject, $text)
{
    $network = zuVisitorWideNetwork();
    $now = time();
    if (strlen($text) > ZU_VISITOR_HELD_TEXT) {
        // Cut between two characters.
        $text = substr($text, 0, ZU_VISITOR_HELD_TEXT);
        while ($text !== '' && preg_match('//u', $text) !== 1)
            $text = substr($text, 0, -1);
        $text .= "\n[...]";
    }
    $message = array((string)$subject, (string)$text);
    if (!zuPrivateEncodable($message))
        return ZU_VISITOR_CANNOT_COUNT;
    $gone = null;
    $answer = zuPrivateWithRecord(ZU_VISITOR_HELD_FOLDER, 'held',
        function ($value, $keep) use ($network, $now, $message, &$gone) {
            $list = zuVisitorHeldList($value);
            if ($list === false)
                return ZU_VISITOR_CANNOT_COUNT;
            $place = null;
            if (count($list['waiting']) >= ZU_VISITOR_HELD) {
                // Room is made by the network that holds most, where it
                // holds two more than this one would.
                $counts = array();
                foreach ($list['waiting'] as $entry)
                    $counts[$entry[2]] = (isset($counts[$entry[2]]) ? $counts[$entry[2]] : 0) + 1;
                arsort($counts);
                $most = key($counts);
                $mine = isset($counts[$network]) ? $counts[$network] : 0;
                if ($counts[$most] < $mine + 2) {
                    ++$list['refused'];
                    return $keep($list) ? ZU_VISITOR_TRY_LATER : ZU_VISITOR_CANNOT_COUNT;
                }
                // Its newest goes: the owner reads how its messages began.
                for ($i = count($list['waiting']) - 1; $list['waiting'][$i][2] !== $most; --$i)
                    ;
                $place = $i;
            }
            $number = $list['next'];
            $written = zuPrivateUpdate(ZU_VISITOR_HELD_FOLDER, 'message|' . $number,
                function ($old) use ($message) {
                    return array($message, true);
                }, false);
            if (!$written)
                return ZU_VISITOR_CANNOT_COUNT;
            if ($place !== null) {
                $gone = $list['waiting'][$place][0];
                array_splice($list['waiting'], $place, 1);
                ++$list['refused'];
            }
            $list['waiting'][] = array($number, $now, $network);
            $list['next'] = $number + 1;
            if ($keep($list))
                return '';
            $gone = $number;
            return ZU_VISITOR_CANNOT_COUNT;
        }, ZU_VISITOR_CANNOT_COUNT, false);
    if ($gone !== null)
        zuVisitorForgetHeld(array($gone));
    return $answer;
}

// Removes the messages kept of numbers.
function zuVisitorForgetHeld($numbers)
{
    foreach ($numbers as $number) {
        zuPrivateUpdate(ZU_VISITOR_HELD_FOLDER, 'message|' . $number, function ($old) {
            return array(null, true);
        }, false);
    }
}

// The messages kept of entries ([number, time, network] each), as
// array("number", "time", "network", "subject", "text"); one whose text
// is lost is left out.
function zuVisitorHeldTexts($entries)
{
    $messages = array();
    foreach ($entries as $entry) {
        $message = zuPrivateRead(ZU_VISITOR_HELD_FOLDER, 'message|' . $entry[0]);
        if (is_array($message) && count($message) === 2 && is_string($message[0])
                && is_string($message[1]))
            $messages[] = array('number' => $entry[0], 'time' => $entry[1], 'network' => $entry[2],
                                'subject' => $message[0], 'text' => $message[1]);
    }
    return $messages;
}

// The messages waiting for the owner's next summary, which now become
// those of the summary (the summary before's are removed), and how many
// the bound refused since: array(messages, refused).
function zuVisitorTakeHeld()
{
    $taken = zuPrivateWithRecord(ZU_VISITOR_HELD_FOLDER, 'held', function ($value, $keep) {
        $list = zuVisitorHeldList($value);
        if ($list === false || ($list['waiting'] === array() && $list['refused'] === 0))
            return null;
        $done = $list['mailed'];
        $taken = array($list['waiting'], $list['refused']);
        $list['mailed'] = $list['waiting'];
        $list['waiting'] = array();
        $list['refused'] = 0;
        return $keep($list) ? array($taken, $done) : null;
    }, null, false);
    if ($taken === null)
        return array(array(), 0);
    $numbers = array();
    foreach ($taken[1] as $entry)
        $numbers[] = $entry[0];
    zuVisitorForgetHeld($numbers);
    return array(zuVisitorHeldTexts($taken[0][0]), $taken[0][1]);
}

// What the owner's page shows of the messages kept: array("waiting" =>
// those for the next summary, "mailed" => those of the last one), each a
// list as zuVisitorHeldTexts() gives it, newest first; null where the
// list does not read.
function zuVisitorHeldMessages()
{
    $list = zuVisitorHeldList(zuPrivateRead(ZU_VISITOR_HELD_FOLDER, 'held', false));
    if ($list === false)
        return null;
    return array('waiting' => array_reverse(zuVisitorHeldTexts($list['waiting'])),
                 'mailed' => array_reverse(zuVisitorHeldTexts($list['mailed'])));
}

// The text of key among the site's messages, in its own language.
function zuVisitorOwnerText($key)
{
    static $texts = null;
    if ($texts === null)
        $texts = function_exists('zuFormMessages') && function_exists('zuSiteLanguage')
            ? zuFormMessages(zuSiteLanguage()) : array();
    return function_exists('zuMessageText') ? zuMessageText($texts, $key) : $key;
}

// Tells the site's owner, in the site's own language, how many posts came
// in the hour from start past the bound of the mails he is sent (more; at
// least the messages kept for him, where the hour's count is gone), with
// the messages kept for him since the last such mail; nothing where there
// is nothing to tell.
function zuVisitorOwnerMailSummary($start, $more)
{
    list($held, $refused) = zuVisitorTakeHeld();
    if ($more === 0 && count($held) === 0 && $refused === 0)
        return;
    if ($more < count($held) + $refused) {
        $more = count($held) + $refused;
        if (count($held) > 0)
            $start = $held[0]['time'] - $held[0]['time'] % ZU_VISITOR_OWNER_HOUR;
    }
    $body = str_replace(array('%1', '%2', '%3', '%4', '%5'),
        array(gmdate('Y-m-d H:i', $start), gmdate('H:i', $start + ZU_VISITOR_OWNER_HOUR),
              (string)$more, (string)ZU_VISITOR_OWNER_MAILS, (string)ZU_VISITOR_OWNER_MAILS_NETWORK),
        zuVisitorOwnerText('Between %1 and %2 (UTC), %3 more messages and comments came to the site'
                           . ' than it mails you in an hour (%4, %5 of them from one network).'))
        . "\n\n" . zuVisitorOwnerText('The messages of the site\'s forms that it did not mail you'
            . ' follow; the comments were kept without a mail: the blog\'s administration page'
            . ' shows them.') . "\n";
    if ($refused > 0)
        $body .= "\n" . str_replace('%1', (string)$refused, zuVisitorOwnerText(
            '%1 more messages, of the networks that sent the most, were not kept: their senders'
            . ' were asked to try again later.')) . "\n";
    foreach ($held as $message) {
        $body .= "\n\n--- " . str_replace(array('%1', '%2'),
            array(gmdate('Y-m-d H:i', $message['time']), $message['network']),
            zuVisitorOwnerText('Message of %1 (UTC), from the network %2')) . " ---\n"
            . $message['subject'] . "\n\n" . $message['text'] . "\n";
    }
    zuSendMail('', zuVisitorOwnerText('Messages the site did not mail you'), $body);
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