<?php
// @PART_GUARD@ (written by the program: a copy a publication cut short left under a part or aside name runs nothing)
// PHP's own warnings name the site's folders: never part of an answer.
if (function_exists('ini_set')) ini_set('display_errors', '0');
// How often one visitor (one address, see zuVisitorAddress, and the IPv6
// networks around it together, see zuVisitorNetworks) may make the site's
// scripts mail or store what they post, and how many mails the whole site
// sends its owner in an hour (see zuVisitorOwnerMail). Each kind of post
// has its limits: at most so many in each window of seconds. The counts
// are kept in the site's private place (see zuPrivateData.php), in a
// bounded number of records however many addresses post (see
// zuCrowdWork()); where they cannot be kept (no such place, or a full
// disk), every post that a limit holds is refused rather than none, and
// the visitor is told that the site cannot take it now, not that too much
// was sent.
require_once __DIR__ . '/zuPrivateData.php';
require_once __DIR__ . '/zuPrivateUpkeep.php';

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
// Kinds counted on no wider network than this prefix: those asked most
// (a page asks a blog's count for each blog it links to), which cost a
// read, not a record or a mail.
$zuVisitorWidestNetwork = array('blog_count' => 56);
// Each window of a limit is counted in this many parts of it: a post
// counts until the part it came in has left the window, at most a part
// longer than the window itself.
define('ZU_VISITOR_PARTS', 6);

// The most mails the site's forms and blog send their owner in an hour
// (the summary of the hour before among them, see
// zuVisitorOwnerMailSummary()), and the most of them posts of one network
// (see zuVisitorWideNetwork) make it send: a fixed share, whatever the
// others sent. Past them a form's message is kept for the owner (see
// zuVisitorHold()), a blog's comment kept without a mail, and the owner
// gets, once the hour is over, one mail that says how many came past them
// and holds the messages kept.
define('ZU_VISITOR_OWNER_MAILS', 48);
define('ZU_VISITOR_OWNER_MAILS_NETWORK', 12);
define('ZU_VISITOR_OWNER_HOUR', 3600);
// The most form messages kept for the owner (those for his next summary),
// the most bytes the texts of one take as kept, and the most bytes the
// texts of all of them and of those of the last summary take: room for a
// wave of a message from each of a thousand networks. A message is always
// kept: where they leave no room, the oldest of those of the last summary
// go first, then the oldest of the network that holds most of the room
// (see zuVisitorHeldDrop()).
define('ZU_VISITOR_HELD', 1000);
define('ZU_VISITOR_HELD_TEXT', 8192);
define('ZU_VISITOR_HELD_BYTES', 1048576);
// No message is kept while the disk has less than this left beyond it: a
// wave of them on a disk nearly full leaves the rest to the visitors'
// counts and the members' tries and logins (the blog's comments stop
// before, with more left: see ZU_BLOG_ROOM).
define('ZU_VISITOR_HELD_ROOM', 131072);
// What zuVisitorOwnerMail() answers where the hour leaves this visitor's
// network no mail now.
define('ZU_VISITOR_SITE_BUSY', 'Site busy');

// The address the request came from, as one visitor: an IPv6 address
// counts by its /64 network, which one visitor usually holds whole.
function zuVisitorAddress()
{
    $address = isset($_SERVER['REMOTE_ADDR']) ? (string)$_SERVER['REMOTE_ADDR'] : '';
    $packed = @inet_pton($address);
    if ($packed === false)
        return $address;
    if (strlen($packed) === 16 && strncmp($packed, str_repeat("\0", 10) . "\xff\xff", 12) === 0)
        return inet_ntop(substr($packed, 12));
    if (strlen($packed) === 16)
        return inet_ntop(substr($packed, 0, 8) . str_repeat("\0", 8)) . '/64';
    return inet_ntop($packed);
}

// The networks of the request's address ("PREFIX/LENGTH") by the length of
// their prefix: those of ipv6 (lengths as keys) for an IPv6 address, those
// of ipv4 for an IPv4 one (an IPv4 address an IPv6 server maps among them).
function zuVisitorNetworksOf($ipv6, $ipv4)
{
    $address = isset($_SERVER['REMOTE_ADDR']) ? (string)$_SERVER['REMOTE_ADDR'] : '';
    $packed = @inet_pton($address);
    if ($packed === false)
        return array();
    $lengths = $ipv6;
    if (strlen($packed) === 16 && strncmp($packed, str_repeat("\0", 10) . "\xff\xff", 12) === 0)
        $packed = substr($packed, 12);
    if (strlen($packed) === 4)
        $lengths = $ipv4;
    $networks = array();
    foreach (array_keys($lengths) as $length)
        $networks[$length] = zuVisitorPrefix($packed, $length);
    return $networks;
}

// The networks of the request's IPv6 address that share its limits, as
// zuVisitorNetworkShares names them; none for an IPv4 one.
function zuVisitorNetworks()
{
    global $zuVisitorNetworkShares;
    return zuVisitorNetworksOf($zuVisitorNetworkShares, array());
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
        return substr($address, 0, 45);
    return zuVisitorPrefix($packed, strlen($packed) === 4 ? 24 : 48);
}

// What the site keeps of its visitors by address or network (counts of
// posts, password tries) lies in tables of a bounded number of records,
// whatever the number of addresses: a table's entries are shared among
// ZU_CROWD_RECORDS records by a digest of their key keyed with the site's
// records key, which no visitor can work out, each record of a page at
// most, written in place as one write. Where a record would grow past it,
// the entries touched longest ago go, and an entry untouched for
// ZU_CROWD_FORGET seconds goes anyway: a crowd of more addresses than a
// table holds makes their entries go, not the disk fill, and each wider
// network keeps its count in a table of its own, which the crowd's many
// addresses do not churn. A record that does not read is set aside and
// made anew, never left to refuse what the visitors post.
define('ZU_CROWD_RECORDS', 64);
define('ZU_CROWD_FORGET', 172800);

// Runs work over the entry key of the table of the private folder's
// sub-folder folder: work gets the entry's value (null for none) and a
// function keep(value), which writes it (null removes the entry) and
// answers whether it was written whole; work's result is returned, or
// fallback where the table's record cannot be had (see
// zuPrivateWithRecord()).
function zuCrowdWork($folder, $table, $key, $work, $fallback)
{
    $secret = zuPrivateKey();
    if ($secret === null) {
        zuPrivateProblem(ZU_PRIVATE_NO_KEY);
        return $fallback;
    }
    $digest = hash_hmac('sha256', $table . '|' . $key, $secret);
    $record = 'crowd|' . $table . '|' . (hexdec(substr($digest, 0, 6)) % ZU_CROWD_RECORDS);
    $id = 'k' . substr($digest, 6, 16);
    $now = time();
    return zuPrivateWithRecord($folder, $record,
        function ($kept, $keep) use ($id, $now, $work) {
            $entries = array();
            foreach (is_array($kept) ? $kept : array() as $name => $entry) {
                // One touched later than now (the clock set back since) was
                // touched now.
                if (is_string($name) && is_array($entry) && count($entry) === 2 && is_int($entry[0])
                        && $entry[0] > $now - ZU_CROWD_FORGET)
                    $entries[$name] = array(min($entry[0], $now), $entry[1]);
            }
            $write = function ($value) use (&$entries, $id, $now, $keep) {
                if ($value === null)
                    unset($entries[$id]);
                else
                    $entries[$id] = array($now, $value);
                zuCrowdFit($entries, $id);
                return $keep($entries);
            };
            return $work(isset($entries[$id]) ? $entries[$id][1] : null, $write);
        }, $fallback, ZU_PRIVATE_SET_ASIDE);
}

// Makes entries (name => [touched, value]) fit in a record of a page: the
// entries touched longest ago go first, never the one of name mine.
function zuCrowdFit(&$entries, $mine)
{
    $room = ZU_PRIVATE_PAGE - strlen(ZU_PRIVATE_GUARD) - 2;
    $sizes = array();
    $total = 0;
    foreach ($entries as $name => $entry) {
        $sizes[$name] = strlen(json_encode($entry, JSON_UNESCAPED_SLASHES | JSON_HEX_TAG)) + strlen($name) + 4;
        $total += $sizes[$name];
    }
    if ($total <= $room)
        return;
    uasort($entries, function ($a, $b) {
        return $a[0] - $b[0];
    });
    foreach (array_keys($entries) as $name) {
        if ($total <= $room)
            break;
        if ($name === $mine)
            continue;
        $total -= $sizes[$name];
        unset($entries[$name]);
    }
}

// Counts one post in the entry key of the limits' table (see zuCrowdWork())
// when the windows of limits (each count of them multiplied by share) allow
// it, and answers "" then; ZU_VISITOR_TRY_LATER, and nothing counted, when
// one of them is reached; ZU_VISITOR_CANNOT_COUNT when the count cannot be
// kept. then, when given, runs before the count is kept, and a refusal of
// its stops it. Each window's count is kept by parts of it (see
// ZU_VISITOR_PARTS): [start, posts] each; a part that starts later than
// now (the clock set back since) is the part of now.
function zuVisitorCount($table, $key, $limits, $share, $then = null)
{
    $now = time();
    return zuCrowdWork('limits', $table, $key,
        function ($kept, $keep) use ($limits, $share, $now, $then) {
            $counts = array();
            $i = 0;
            foreach ($limits as $window => $count) {
                $part = max(1, intdiv($window, ZU_VISITOR_PARTS));
                $start = $now - $now % $part;
                $parts = array();
                $inWindow = 0;
                foreach (is_array($kept) && isset($kept[$i]) && is_array($kept[$i]) ? $kept[$i] : array()
                         as $entry) {
                    if (is_array($entry) && count($entry) === 2 && is_int($entry[0]) && is_int($entry[1])
                            && $entry[1] > 0 && $entry[0] + $part > $now - $window) {
                        $parts[] = array(min($entry[0], $start), $entry[1]);
                        $inWindow += $entry[1];
                    }
                }
                if ($inWindow >= $count * $share)
                    return ZU_VISITOR_TRY_LATER;
                $last = count($parts) - 1;
                if ($last >= 0 && $parts[$last][0] === $start)
                    ++$parts[$last][1];
                else
                    $parts[] = array($start, 1);
                $counts[] = $parts;
                ++$i;
            }
            $refusal = $then === null ? '' : $then();
            if ($refusal !== '')
                return $refusal;
            return $keep($counts) ? '' : ZU_VISITOR_CANNOT_COUNT;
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
    // The records of each key of their own that earlier versions kept.
    zuPrivatePrune('limits', 2 * 86400);
    // From the widest network in: each count is kept once those within it
    // allow the post.
    $count = $then;
    foreach (array_reverse(zuVisitorNetworks(), true) as $length => $network) {
        if ($length < $widest)
            continue;
        $share = $zuVisitorNetworkShares[$length];
        $count = function () use ($kind, $length, $network, $limits, $share, $count) {
            return zuVisitorCount((string)$length, $kind . '|' . $network, $limits, $share, $count);
        };
    }
    return zuVisitorCount('a', $kind . '|' . zuVisitorAddress(), $limits, 1, $count);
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

// Counts one mail to the site's owner, of a post of this visitor, when
// the hour's mails leave its network one (it had fewer than its share,
// and the hour has some left), and answers "" then; else the post is
// counted as one that came past them and the answer is
// ZU_VISITOR_SITE_BUSY; ZU_VISITOR_CANNOT_COUNT where the count cannot be
// kept. The first one of an hour mails the owner first how many came past
// them before, and the messages kept for him (see zuVisitorHold()): that
// mail is one of the hour's.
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
                && is_array($kept['networks']);
            $hour = $known ? $kept : $fresh;
            // One that starts later than now (the clock set back since)
            // starts now, its mails counted still.
            $hour['start'] = min($hour['start'], $now);
            // A new hour: what the one before did not mail goes first.
            $past = $known ? null : array($now, 0);
            if ($now >= $hour['start'] + ZU_VISITOR_OWNER_HOUR) {
                $past = array($hour['start'], $hour['more']);
                $hour = $fresh;
            }
            if ($past !== null && zuVisitorHasSummary($past[1]))
                $hour['sent'] = 1;
            $sent = isset($hour['networks'][$network]) && is_int($hour['networks'][$network])
                ? $hour['networks'][$network] : 0;
            if ($sent < ZU_VISITOR_OWNER_MAILS_NETWORK && $hour['sent'] < ZU_VISITOR_OWNER_MAILS) {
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
        }, ZU_VISITOR_CANNOT_COUNT, ZU_PRIVATE_SET_ASIDE);
    if ($summary !== null && function_exists('zuSendMail'))
        zuVisitorOwnerMailSummary($summary[0], $summary[1]);
    return $answer;
}

// The form messages kept for the site's owner (see ZU_VISITOR_HELD), in
// the records' folder "owner", each record within a page (see
// ZU_PRIVATE_PAGE), so that no write cut short tears one. They lie, in the
// order they came, in pages "held page|P" (P from 0 to
// ZU_VISITOR_HELD_PAGES - 1), each {"round", "m"}: the summary it was
// started for (see below), and its messages, each [number, time, network,
// subject, text] (one too long to share a page has a page of its own,
// written once). "held" lists them: {"next", "round", "waiting",
// "mailed", "count", "bytes", "kept", "last", "dropped", "from"}: the
// number the next message gets, how many summaries were made, the pages
// of the messages waiting for the next summary and those of the last one,
// which stay for the owner's page until room is needed (oldest first), how
// many messages wait, the bytes of their pages, those of the last
// summary's, those of the newest page, and
// how many made room for newer ones since the last summary, of which
// networks (ZU_VISITOR_HELD_FROM of them by name at most, "" counting the
// others). A message is written in its page first, then in the list: one
// a write cut short left in a page shows as one that came, and no list
// names a page that was not written. A list that does not read is set
// aside and made again from the pages (those of the newest summary wait,
// the others are the last one's): no message kept is lost with it, and
// the next one is taken.
define('ZU_VISITOR_HELD_FOLDER', 'owner');
define('ZU_VISITOR_HELD_PAGES', 320);
define('ZU_VISITOR_HELD_FROM', 16);
// What the messages of a page may take: a page, the page's own JSON and
// the guard aside.
define('ZU_VISITOR_HELD_PAGE', 3968);

// Whether the summary of an hour tells the owner anything: more posts
// came than were mailed, or messages were kept or dropped.
function zuVisitorHasSummary($more)
{
    if ($more > 0)
        return true;
    $value = zuPrivateRead(ZU_VISITOR_HELD_FOLDER, 'held');
    $list = zuVisitorHeldList($value);
    if ($list === null)
        $list = zuVisitorEarlierHeld($value);
    return $list !== null && ($list['waiting'] !== array() || $list['dropped'] > 0);
}

// A list of no message kept.
function zuVisitorHeldEmpty()
{
    return array('next' => 1, 'round' => 0, 'waiting' => array(), 'mailed' => array(), 'count' => 0,
                 'bytes' => 0, 'kept' => 0, 'last' => 0, 'dropped' => 0, 'from' => array());
}

// The list of the messages kept, as read (see ZU_VISITOR_HELD_FOLDER); null
// for none, or one that does not read as a list.
function zuVisitorHeldList($value)
{
    if (!is_array($value))
        return null;
    $list = zuVisitorHeldEmpty();
    foreach (array('next', 'round', 'count', 'bytes', 'kept', 'last', 'dropped') as $name) {
        if (!isset($value[$name]) || !is_int($value[$name]) || $value[$name] < 0)
            return null;
        $list[$name] = $value[$name];
    }
    $seen = array();
    foreach (array('waiting', 'mailed') as $part) {
        foreach (isset($value[$part]) && is_array($value[$part]) ? $value[$part] : array() as $p) {
            if (is_int($p) && $p >= 0 && $p < ZU_VISITOR_HELD_PAGES && !isset($seen[$p]))
                $list[$part][] = $p;
            $seen[$p] = true;
        }
    }
    foreach (isset($value['from']) && is_array($value['from']) ? $value['from'] : array() as $network => $count) {
        if (is_int($count) && $count > 0)
            $list['from'][(string)$network] = $count;
    }
    return $list;
}

// The page p of the messages kept, as read: array("round", "m").
function zuVisitorHeldPage($p)
{
    $value = zuPrivateRead(ZU_VISITOR_HELD_FOLDER, 'held page|' . $p);
    $page = array('round' => is_array($value) && isset($value['round']) && is_int($value['round'])
                             ? $value['round'] : -1, 'm' => array());
    foreach (is_array($value) && isset($value['m']) && is_array($value['m']) ? $value['m'] : array() as $message) {
        if (is_array($message) && count($message) === 5 && is_int($message[0]) && is_int($message[1])
                && is_string($message[2]) && is_string($message[3]) && is_string($message[4]))
            $page['m'][] = $message;
    }
    return $page;
}

// Writes page p of the messages kept (none removes it), what did not read
// of it kept beside; whether it was written.
function zuVisitorWriteHeldPage($p, $page)
{
    return zuPrivateUpdate(ZU_VISITOR_HELD_FOLDER, 'held page|' . $p, function ($old) use ($page) {
        return array($page['m'] === array() ? null : $page, true);
    }, false, ZU_PRIVATE_SET_ASIDE);
}

// The bytes a message ([number, time, network, subject, text]) takes as
// kept.
function zuVisitorHeldBytes($message)
{
    return strlen(json_encode($message, JSON_HEX_TAG | JSON_UNESCAPED_UNICODE | JSON_UNESCAPED_SLASHES)) + 1;
}

// The list of the messages kept made from their pages, for one that was
// lost or does not read: the pages of the newest summary wait, the others
// are the last one's.
function zuVisitorHeldFromPages()
{
    $list = zuVisitorHeldEmpty();
    $pages = array();
    for ($p = 0; $p < ZU_VISITOR_HELD_PAGES; ++$p) {
        $page = zuVisitorHeldPage($p);
        if ($page['m'] !== array()) {
            $pages[$p] = $page;
            $list['round'] = max($list['round'], $page['round']);
        }
    }
    uasort($pages, function ($a, $b) {
        return $a['m'][0][0] - $b['m'][0][0];
    });
    foreach ($pages as $p => $page) {
        $bytes = 0;
        foreach ($page['m'] as $message) {
            $bytes += zuVisitorHeldBytes($message);
            $list['next'] = max($list['next'], $message[0] + 1);
        }
        if ($page['round'] === $list['round']) {
            $list['waiting'][] = $p;
            $list['count'] += count($page['m']);
            $list['bytes'] += $bytes;
            $list['last'] = $bytes;
        } else {
            $list['mailed'][] = $p;
            $list['kept'] += $bytes;
        }
    }
    return $list;
}

// The subject and text of a message, cut between two characters where its
// text would take more than ZU_VISITOR_HELD_TEXT bytes as kept.
function zuVisitorHeldCut($subject, $text)
{
    $message = array((string)$subject, (string)$text);
    if (zuVisitorHeldBytes($message) <= ZU_VISITOR_HELD_TEXT)
        return $message;
    $cut = function ($text, $length) {
        $text = substr($text, 0, $length);
        while ($text !== '' && preg_match('//u', $text) !== 1)
            $text = substr($text, 0, -1);
        return $text;
    };
    $subject = $cut($message[0], 256);
    for ($length = strlen($message[1]); $length > 0; $length = intdiv($length * 3, 4)) {
        $shorter = array($subject, $cut($message[1], $length) . "\n[...]");
        if (zuVisitorHeldBytes($shorter) <= ZU_VISITOR_HELD_TEXT)
            return $shorter;
    }
    return array($subject, '[...]');
}

// The page of list a message of bytes goes to: the newest waiting one
// where it has room, else one no message uses; null where the messages
// kept leave no room for it (see ZU_VISITOR_HELD).
function zuVisitorHeldRoom($list, $bytes)
{
    if ($list['count'] >= ZU_VISITOR_HELD || $list['bytes'] + $list['kept'] + $bytes > ZU_VISITOR_HELD_BYTES)
        return null;
    $last = end($list['waiting']);
    if ($last !== false && $list['last'] + $bytes <= ZU_VISITOR_HELD_PAGE)
        return $last;
    return zuVisitorHeldFreePage($list);
}

// The first page no message of list uses; null for none.
function zuVisitorHeldFreePage($list)
{
    $used = array_flip(array_merge($list['waiting'], $list['mailed']));
    for ($p = 0; $p < ZU_VISITOR_HELD_PAGES; ++$p) {
        if (!isset($used[$p]))
            return $p;
    }
    return null;
}

// Makes room in list for newer messages: the pages of the last summary go
// (named in gone), or where there are none, the oldest messages waiting of
// the networks that hold most of the room, until a tenth of it is free
// (each page that held them written without them, the networks counted
// among those whose messages went). A network holds the larger of its
// share of the messages and its share of their bytes: a wave of long
// messages from many networks makes room before a short one of a network
// that sent no other. False where a page cannot be written.
function zuVisitorHeldDrop(&$list, &$gone)
{
    if ($list['mailed'] !== array()) {
        $gone = array_merge($gone, $list['mailed']);
        $list['mailed'] = array();
        $list['kept'] = 0;
        return true;
    }
    $pages = array();
    $order = array();
    $counts = array();
    $sizes = array();
    foreach ($list['waiting'] as $p) {
        $pages[$p] = zuVisitorHeldPage($p);
        foreach ($pages[$p]['m'] as $j => $message) {
            $size = zuVisitorHeldBytes($message);
            $order[] = array($p, $j, $message[2], $size);
            $counts[$message[2]] = (isset($counts[$message[2]]) ? $counts[$message[2]] : 0) + 1;
            $sizes[$message[2]] = (isset($sizes[$message[2]]) ? $sizes[$message[2]] : 0) + $size;
        }
    }
    // A network's share of the room, in a unit that takes both whole.
    $held = function ($network) use (&$counts, &$sizes) {
        return max($counts[$network] * ZU_VISITOR_HELD_BYTES, $sizes[$network] * ZU_VISITOR_HELD);
    };
    $count = count($order);
    $bytes = $list['bytes'];
    $dropped = array();
    while ($count > 0 && ($count > ZU_VISITOR_HELD * 9 / 10 || $bytes > ZU_VISITOR_HELD_BYTES * 9 / 10
                          || count($dropped) === 0)) {
        $most = max(array_map($held, array_keys($counts)));
        foreach ($order as $i => $entry) {
            if ($held($entry[2]) === $most)
                break;
        }
        list($p, $j, $network, $size) = $entry;
        array_splice($order, $i, 1);
        --$counts[$network];
        $sizes[$network] -= $size;
        --$count;
        $bytes -= $size;
        $dropped[$p][$j] = true;
        ++$list['dropped'];
        $from = isset($list['from'][$network]) || count($list['from']) < ZU_VISITOR_HELD_FROM ? $network : '';
        $list['from'][$from] = (isset($list['from'][$from]) ? $list['from'][$from] : 0) + 1;
    }
    foreach ($dropped as $p => $places) {
        $pages[$p]['m'] = array_values(array_diff_key($pages[$p]['m'], $places));
        if (!zuVisitorWriteHeldPage($p, $pages[$p]))
            return false;
    }
    $list['waiting'] = array_values(array_filter($list['waiting'], function ($p) use ($pages) {
        return $pages[$p]['m'] !== array();
    }));
    $list['count'] = $count;
    $list['bytes'] = max(0, $bytes);
    $last = end($list['waiting']);
    $list['last'] = 0;
    foreach ($last === false ? array() : $pages[$last]['m'] as $message)
        $list['last'] += zuVisitorHeldBytes($message);
    return true;
}

// Keeps a form's message, of subject and text, for the owner's next
// summary; "" once it is kept, ZU_VISITOR_CANNOT_COUNT where it cannot be
// kept. Where the messages kept leave no room for it, those the last
// summary held go first, then the oldest of the networks that hold most of
// those waiting: the newest is always kept.
function zuVisitorHold($subject, $text)
{
    $network = zuVisitorWideNetwork();
    $now = time();
    list($subject, $text) = zuVisitorHeldCut($subject, $text);
    if (!zuPrivateEncodable(array($subject, $text)))
        return ZU_VISITOR_CANNOT_COUNT;
    $gone = array();
    $answer = zuPrivateWithRecord(ZU_VISITOR_HELD_FOLDER, 'held',
        function ($value, $keep) use ($network, $now, $subject, $text, &$gone) {
            $list = zuVisitorHeldOf($value, $earlier);
            if ($list === null)
                return ZU_VISITOR_CANNOT_COUNT;
            $message = array($list['next'], $now, $network, $subject, $text);
            $bytes = zuVisitorHeldBytes($message);
            while (($p = zuVisitorHeldRoom($list, $bytes)) === null) {
                if (!zuVisitorHeldDrop($list, $gone))
                    return ZU_VISITOR_CANNOT_COUNT;
            }
            $appended = $p === end($list['waiting']);
            $page = $appended ? zuVisitorHeldPage($p) : array('round' => $list['round'], 'm' => array());
            $page['m'][] = $message;
            if (!zuPrivateHasRoom(ZU_VISITOR_HELD_FOLDER, ZU_VISITOR_HELD_ROOM, ZU_VISITOR_HELD_TEXT + ZU_PRIVATE_PAGE,
                                  'held')
                || !zuVisitorWriteHeldPage($p, $page))
                return ZU_VISITOR_CANNOT_COUNT;
            if (!$appended) {
                $list['waiting'][] = $p;
                $list['last'] = 0;
            }
            $list['last'] += $bytes;
            $list['bytes'] += $bytes;
            ++$list['count'];
            ++$list['next'];
            if (!$keep($list))
                return ZU_VISITOR_CANNOT_COUNT;
            zuVisitorForgetEarlier($earlier);
            return '';
        }, ZU_VISITOR_CANNOT_COUNT, ZU_PRIVATE_SET_ASIDE);
    if ($answer === '')
        zuVisitorClearHeldPages($gone);
    return $answer;
}

// Removes the pages of the messages kept that no list names any more
// (those of a summary that made room, or of the one before the last): one
// that a message took meanwhile stays.
function zuVisitorClearHeldPages($pages)
{
    if ($pages === array())
        return;
    zuPrivateWithRecord(ZU_VISITOR_HELD_FOLDER, 'held', function ($value, $keep) use ($pages) {
        $list = zuVisitorHeldList($value);
        if ($list === null)
            return false;
        $used = array_flip(array_merge($list['waiting'], $list['mailed']));
        foreach ($pages as $p) {
            if (!isset($used[$p]))
                zuVisitorWriteHeldPage($p, array('round' => -1, 'm' => array()));
        }
        return true;
    }, false);
}

// The messages of pages of the messages kept, oldest first, as
// array("number", "time", "network", "subject", "text").
function zuVisitorHeldTexts($pages)
{
    $messages = array();
    foreach ($pages as $p)
        $messages = array_merge($messages, zuVisitorHeldNamed(zuVisitorHeldPage($p)['m']));
    return $messages;
}

// Messages kept ([number, time, network, subject, text] each) as
// zuVisitorHeldTexts() gives them.
function zuVisitorHeldNamed($messages)
{
    $named = array();
    foreach ($messages as $message)
        $named[] = array('number' => $message[0], 'time' => $message[1], 'network' => $message[2],
                         'subject' => $message[3], 'text' => $message[4]);
    return $named;
}

// The list of the messages kept of value, the record "held" as read (see
// zuVisitorHeldList()); where that does not read, the list made again from
// the pages, with the messages an earlier version kept taken in (see
// zuVisitorEarlierHeld()), which earlier names then, for
// zuVisitorForgetEarlier() once the list is kept; else earlier is null.
// null where a page of them cannot be written.
function zuVisitorHeldOf($value, &$earlier)
{
    $earlier = null;
    $list = zuVisitorHeldList($value);
    if ($list !== null)
        return $list;
    $list = zuVisitorHeldFromPages();
    $earlier = zuVisitorEarlierHeld($value);
    return $earlier === null || zuVisitorHeldTakeIn($list, $earlier) ? $list : null;
}

// The messages an earlier version kept for the site's owner, where value
// is the list it kept them in ("held", {"next", "waiting", "mailed",
// "refused"}, each message [number, time, network], its subject and text
// in the record "message|NUMBER"), as a list of this version's holds them:
// array("waiting", "mailed") of [number, time, network, subject, text]
// each, "next", "dropped" (the messages it refused), "from" and "numbers"
// (those of the records); null where value is no such list.
function zuVisitorEarlierHeld($value)
{
    if (!is_array($value) || isset($value['round']) || !isset($value['waiting'])
        || !is_array($value['waiting']))
        return null;
    $refused = isset($value['refused']) && is_int($value['refused']) ? max(0, $value['refused']) : 0;
    $earlier = array('waiting' => array(), 'mailed' => array(), 'next' => 1, 'dropped' => $refused,
                     'from' => $refused > 0 ? array('' => $refused) : array(), 'numbers' => array());
    foreach (array('waiting', 'mailed') as $part) {
        $entries = isset($value[$part]) && is_array($value[$part]) ? $value[$part] : array();
        // It kept a hundred at most: a list of more is no list of its.
        foreach (array_slice($entries, 0, ZU_VISITOR_HELD) as $entry) {
            if (!is_array($entry) || count($entry) !== 3 || !is_int($entry[0]) || $entry[0] < 1
                    || !is_int($entry[1]) || !is_string($entry[2]))
                continue;
            $earlier['next'] = max($earlier['next'], $entry[0] + 1);
            $earlier['numbers'][] = $entry[0];
            $kept = zuPrivateRead(ZU_VISITOR_HELD_FOLDER, 'message|' . $entry[0]);
            if (is_array($kept) && count($kept) === 2 && is_string($kept[0]) && is_string($kept[1]))
                $earlier[$part][] = array_merge(array($entry[0], $entry[1], $entry[2]),
                                                zuVisitorHeldCut($kept[0], $kept[1]));
        }
    }
    return $earlier;
}

// Takes the messages an earlier version kept (see zuVisitorEarlierHeld())
// into list, made from the pages, in pages of their own: those waiting
// for the next summary as this list's, those of the last one as its last
// summary's; those the pages hold already (a taking in cut short) once.
// False where a page cannot be written.
function zuVisitorHeldTakeIn(&$list, $earlier)
{
    $known = array();
    foreach (zuVisitorHeldTexts(array_merge($list['waiting'], $list['mailed'])) as $message)
        $known[$message['number']] = true;
    $list['round'] = max($list['round'], 1);
    $list['next'] = max($list['next'], $earlier['next']);
    $list['dropped'] += $earlier['dropped'];
    foreach ($earlier['from'] as $network => $count)
        $list['from'][$network] = (isset($list['from'][$network]) ? $list['from'][$network] : 0) + $count;
    foreach (array('mailed' => $list['round'] - 1, 'waiting' => $list['round']) as $part => $round) {
        $page = null;
        foreach ($earlier[$part] as $message) {
            if (isset($known[$message[0]]))
                continue;
            $bytes = zuVisitorHeldBytes($message);
            if ($page === null || $used + $bytes > ZU_VISITOR_HELD_PAGE) {
                if ($page !== null && !zuVisitorWriteHeldPage($p, $page))
                    return false;
                $p = zuVisitorHeldFreePage($list);
                if ($p === null)
                    return false;
                $list[$part][] = $p;
                $page = array('round' => $round, 'm' => array());
                $used = 0;
            }
            $page['m'][] = $message;
            $used += $bytes;
            if ($part === 'waiting') {
                ++$list['count'];
                $list['bytes'] += $bytes;
                $list['last'] = $used;
            } else {
                $list['kept'] += $bytes;
            }
        }
        if ($page !== null && !zuVisitorWriteHeldPage($p, $page))
            return false;
    }
    return true;
}

// Removes the records of the messages an earlier version kept, once
// taken in (see zuVisitorHeldOf()).
function zuVisitorForgetEarlier($earlier)
{
    foreach ($earlier === null ? array() : $earlier['numbers'] as $number) {
        zuPrivateUpdate(ZU_VISITOR_HELD_FOLDER, 'message|' . $number, function ($old) {
            return array(null, true);
        }, false);
    }
}

// The messages waiting for the owner's next summary, which now become
// those of the summary (those of the summary before go), how many made
// room for newer ones since, and from which networks: array(messages,
// dropped, array(network => count)).
function zuVisitorTakeHeld()
{
    $gone = array();
    $taken = zuPrivateWithRecord(ZU_VISITOR_HELD_FOLDER, 'held', function ($value, $keep) use (&$gone) {
        $list = zuVisitorHeldOf($value, $earlier);
        if ($list === null || ($list['waiting'] === array() && $list['dropped'] === 0))
            return null;
        $summary = array(zuVisitorHeldTexts($list['waiting']), $list['dropped'], $list['from']);
        $gone = $list['mailed'];
        $list['mailed'] = $list['waiting'];
        $list['waiting'] = array();
        $list['count'] = 0;
        $list['last'] = 0;
        $list['dropped'] = 0;
        $list['from'] = array();
        $list['kept'] = $list['bytes'];
        $list['bytes'] = 0;
        ++$list['round'];
        if (!$keep($list))
            return null;
        zuVisitorForgetEarlier($earlier);
        return $summary;
    }, null, ZU_PRIVATE_SET_ASIDE);
    zuVisitorClearHeldPages($gone);
    return $taken === null ? array(array(), 0, array()) : $taken;
}

// What the owner's page shows of the messages kept: array("waiting" =>
// those for the next summary, "mailed" => those of the last one), each a
// list as zuVisitorHeldTexts() gives it, newest first; null where the
// list does not read (the next message sets it aside and makes it again).
function zuVisitorHeldMessages()
{
    $value = zuPrivateRead(ZU_VISITOR_HELD_FOLDER, 'held', false);
    if ($value === false)
        return null;
    $list = zuVisitorHeldList($value);
    $earlier = $list === null ? zuVisitorEarlierHeld($value) : null;
    if ($list === null)
        $list = zuVisitorHeldFromPages();
    $shown = array();
    foreach (array('waiting', 'mailed') as $part)
        $shown[$part] = array_reverse(array_merge(
            $earlier === null ? array() : zuVisitorHeldNamed($earlier[$part]), zuVisitorHeldTexts($list[$part])));
    return $shown;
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

// text quoted as a mail quotes what it holds, each line after "> ": what a
// visitor wrote never reads as a line of the mail's own. A line ends
// wherever some mail reader starts a new one (a line or paragraph
// separator, a next-line, a vertical tab, a form feed too).
function zuVisitorQuoted($text)
{
    $lines = preg_split('/\R/u', (string)$text);
    if (!is_array($lines))
        $lines = preg_split('/\r\n|[\n\r\x0b\x0c]/', (string)$text);
    return rtrim('> ' . implode("\n> ", $lines), ' ');
}

// Tells the site's owner, in the site's own language, how many posts came
// in the hour from start past the bound of the mails he is sent (more; at
// least the messages kept for him and those dropped, where the hour's count
// is gone), with the messages kept for him since the last such mail, and
// how many of them made room for newer ones, of which networks; nothing
// where there is nothing to tell.
function zuVisitorOwnerMailSummary($start, $more)
{
    list($held, $dropped, $from) = zuVisitorTakeHeld();
    if ($more === 0 && count($held) === 0 && $dropped === 0)
        return;
    if ($more < count($held) + $dropped) {
        $more = count($held) + $dropped;
        if (count($held) > 0)
            $start = $held[0]['time'] - $held[0]['time'] % ZU_VISITOR_OWNER_HOUR;
    }
    $body = str_replace(array('%1', '%2', '%3', '%4', '%5'),
        array(gmdate('Y-m-d H:i', $start), gmdate('H:i', $start + ZU_VISITOR_OWNER_HOUR),
              (string)$more, (string)ZU_VISITOR_OWNER_MAILS, (string)ZU_VISITOR_OWNER_MAILS_NETWORK),
        zuVisitorOwnerText('Between %1 and %2 (UTC), %3 more messages and comments came to the site'
                           . ' than it mails you in an hour (%4, %5 of them from one network).'))
        . "\n\n" . str_replace('%1', (string)count($held), zuVisitorOwnerText(
            '%1 messages of the site\'s forms that it did not mail you follow; the comments were kept'
            . ' without a mail: the blog\'s administration page shows them.')) . "\n";
    if ($dropped > 0) {
        $networks = array();
        foreach ($from as $network => $count) {
            if ($network !== '')
                $networks[] = $network . ' (' . $count . ')';
        }
        if (isset($from['']))
            $networks[] = str_replace('%1', (string)$from[''], zuVisitorOwnerText('%1 from other networks'));
        $body .= "\n" . str_replace(array('%1', '%2'), array((string)$dropped, implode(', ', $networks)),
            zuVisitorOwnerText('%1 more messages could not be kept for you: each made room for a newer'
                               . ' one, the oldest of the network that had sent the most. They came from'
                               . ' %2.')) . "\n";
    }
    foreach ($held as $message) {
        $body .= "\n\n--- " . str_replace(array('%1', '%2'),
            array(gmdate('Y-m-d H:i', $message['time']), $message['network']),
            zuVisitorOwnerText('Message of %1 (UTC), from the network %2')) . " ---\n"
            . zuVisitorQuoted($message['subject']) . "\n>\n" . zuVisitorQuoted($message['text']) . "\n";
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
