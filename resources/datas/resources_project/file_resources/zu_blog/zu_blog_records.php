<?php
// @PART_GUARD@ (written by the program: a copy a publication cut short left under a part or aside name runs nothing)
// The blogs' comments kept as records of the site's private folder (see
// zuPrivateData.php) where the web space has no database server: guarded
// PHP files, which a server that runs PHP never hands out, whose text holds
// no "<" or ">" that a visitor wrote. Only the private folder in the site's
// own folder keeps them: the one in the server's temporary folder goes
// when the server clears it. What a page, a count or a new comment costs
// does not grow with the blog: each reads and writes a few records only.
// The records of the folder "blog":
// - "number|BLOG": the number N the blog BLOG got when it was first
//   written to, from "numbers" (the next one to give); "blog|N": BLOG;
// - "head|N", written with the number: {"size", "count", "total", "map",
//   "day"}: how many comments came to the blog, how many of them are
//   shown, how many are kept (hidden ones too), which its count reads
//   alone; for each chunk (see below) a digit, "2" where it shows a
//   comment, "1" where it keeps hidden ones only, "0" where it keeps none,
//   so that a page passes over what it would not list without reading
//   it; and the comments shown that came in each of the last hours, which
//   the blog's daily bound reads. A change of the blog holds it locked and
//   writes it last: what it does not count yet is no comment of the blog,
//   and the next change writes over it;
// - in the folder "blognetworks", "N|NETWORK": the comments the blog N took
//   in each of the last hours from posters of NETWORK (see
//   zuVisitorWideNetwork()), which its daily bound shares among them (see
//   zuBlogDayTakes()); counted as they come, whatever the owner does of
//   them since, and gone a while after the network's last comment; one
//   that does not read is set aside and counted anew;
// - "chunk|N|K": the comments K * CHUNK to K * CHUNK + CHUNK - 1 of the
//   blog in the order they came, each [created, state, author, url,
//   message, network] (state 1 shown, 0 hidden; network the poster's,
//   see zuVisitorWideNetwork()), a deleted one [created, -1]; one too
//   long to share a record keeps [created, state, network] there and [author, url,
//   message] in "text|N|P", P its place. A page reads the chunks of its
//   places only, from the newest. Entries of earlier versions lack the
//   network.
// A comment's identifier is N followed by its place P in 9 digits. A
// change of comments' states is made one chunk at a time, noted in its
// blog's head ("redo": [K, [[J, state], ...]], J a place in the chunk)
// with the new counts before it is made, and the note removed after: one
// cut short is made again by the blog's next change, and read as made
// meanwhile.
// A record that is there but does not read is never taken for none nor
// written over: a blog whose head does not read lists what its chunks
// hold and takes no change; a chunk that does not read whole lists the
// entries it holds whole, takes no change of them, and a new comment goes
// to the next chunk instead of over it. What earlier versions kept is
// taken in by ZuBlogEarlier (zu_blog_earlier.php).
require_once __DIR__ . '/zu_blog_earlier.php';

// A change the blog cannot make now, and must not try: one of its records
// does not read, or the disk has no room for it.
class ZuBlogNotNow extends RuntimeException
{
}

class ZuBlogRecords implements ZuBlogStore
{
    const FOLDER = 'blog';
    const NETWORKS = 'blognetworks';
    // The most bytes the records of a blog grow by at a new comment: its
    // chunk, or its own record, and the head.
    const MOST_GROWN = 2 * ZU_BLOG_MAX_BYTES;
    const CHUNK = 50;
    // The most chunks a page reads that its head knows nothing of (a head
    // of an earlier version, before its blog's next change): hidden and
    // deleted comments beyond these in a row end it early, its cursor
    // going on from there.
    const SCAN = 40;
    const SHOWN = 1;
    const HIDDEN = 0;
    const GONE = -1;
    // What a record that does not read is read as.
    const UNREAD = false;
    // What a change's work answers where a record it needs does not read.
    const DAMAGED = 'damaged';
    // The hours of the daily bound.
    const HOUR = 3600;
    const DAY = 86400;

    private $numbers = array();
    private $earlier;

    // The store; null when the site has no private folder of its own (the
    // comments would have nowhere to last) or its records' folder is not
    // the web server's user's own, the reason in zuBlogLastError().
    public static function open($siteFolder)
    {
        $lasting = zuPrivateLastingFolder();
        if ($lasting === '' || zuPrivateFolder() !== $lasting) {
            zuBlogError(ZU_BLOG_CLOSED);
            return null;
        }
        if (zuPrivateSubFolder(self::FOLDER) === '') {
            zuBlogError(ZU_BLOG_NOT_NOW);
            return null;
        }
        $store = new ZuBlogRecords();
        $store->earlier = new ZuBlogEarlier($store);
        $store->earlier->takeIn(array($lasting . '/blog.sqlite', $siteFolder . '/.htZuBlog.sqlite'));
        return $store;
    }

    public function page($blogId, $cursor, $size, $withHidden)
    {
        list($n, $head) = $this->opened($blogId);
        $end = $head['size'];
        if (preg_match('/\A[0-9]{1,10}\z/', (string)$cursor) && intval($cursor) < $end)
            $end = intval($cursor);
        // The chunks whose digit says they hold nothing to list.
        $passed = $withHidden ? '0' : '01';
        $map = is_string($head['map']) ? $head['map'] : '';
        $rows = array();
        $next = '';
        $blind = 0;
        $k = -1;
        $chunk = array();
        for ($p = $end - 1; $p >= 0; --$p) {
            if (intdiv($p, self::CHUNK) !== $k) {
                $k = intdiv($p, self::CHUNK);
                $digit = $k < strlen($map) ? $map[$k] : '';
                if ($digit !== '' && strpos($passed, $digit) !== false) {
                    $p = $k * self::CHUNK;
                    continue;
                }
                if ($digit === '' && $blind++ === self::SCAN) {
                    $next = (string)($p + 1);
                    break;
                }
                $chunk = $this->chunk($n, $k);
            }
            $entry = isset($chunk[$p % self::CHUNK]) ? $chunk[$p % self::CHUNK] : array(0, self::GONE);
            if ($entry[1] === self::GONE || ($entry[1] === self::HIDDEN && !$withHidden))
                continue;
            if (count($rows) === $size) {
                $next = (string)($p + 1);
                break;
            }
            $row = $this->row($n, $p, $entry);
            if ($row !== null)
                $rows[] = $row;
        }
        return array($rows, $next);
    }

    public function count($blogId)
    {
        list($n, $head) = $this->opened($blogId);
        return $head['count'];
    }

    public function total($blogId)
    {
        list($n, $head) = $this->opened($blogId);
        return $head['total'];
    }

    public function today($blogId, $network = null)
    {
        list($n, $head) = $this->opened($blogId);
        if ($network === null)
            return self::dayCount($head, time());
        if ($n <= 0)
            return 0;
        // One that does not read counts none: the post sets it aside.
        $hours = zuPrivateRead(self::NETWORKS, $n . '|' . $network);
        return self::dayCount(array('day' => self::hours($hours)), time());
    }

    public function ids()
    {
        $ids = array();
        $next = zuPrivateRead(self::FOLDER, 'numbers');
        for ($n = 1; is_int($next) && $n < $next; ++$n) {
            $blogId = zuPrivateRead(self::FOLDER, 'blog|' . $n);
            if (!is_string($blogId) || $this->number($blogId, false) !== $n)
                continue;
            // One whose head does not read is listed: its owner sees what
            // it still holds.
            $head = $this->checkedHead($n, zuPrivateRead(self::FOLDER, self::headKey($n), self::UNREAD));
            if ($head === null || $head['total'] > 0)
                $ids[] = $blogId;
        }
        sort($ids, SORT_STRING);
        return $ids;
    }

    public function add($blogId, $author, $url, $message, $network)
    {
        $this->opened($blogId);
        // The blog stops taking comments while the other records still
        // have room on the disk; each blog counts the posts one look at
        // the disk answers for apart, so that the blogs take no turns.
        if (!zuPrivateHasRoom(self::FOLDER, ZU_BLOG_ROOM, self::MOST_GROWN, (string)$blogId))
            throw new ZuBlogNotNow('The disk has no room for the comment');
        $n = $this->number($blogId, true);
        $comment = array(0, self::SHOWN, (string)$author, (string)$url, (string)$message,
                         (string)$network);
        zuPrivatePrune(self::NETWORKS, 2 * self::DAY);
        return $this->change($n, function ($head) use ($n, $comment) {
            $now = time();
            // The network's count goes first: a post cut short after it
            // leaves it one too many, which takes nothing from the others.
            $counted = zuPrivateWithRecord(self::NETWORKS, $n . '|' . $comment[5],
                function ($hours, $keep) use ($head, $now) {
                    $hours = self::hours($hours);
                    if (!zuBlogDayTakes(self::dayCount($head, $now),
                                        self::dayCount(array('day' => $hours), $now)))
                        return false;
                    $hour = intdiv($now, self::HOUR);
                    $hours[$hour] = (isset($hours[$hour]) ? $hours[$hour] : 0) + 1;
                    $kept = self::withRecentDay(array('day' => $hours), $now);
                    return $keep($kept['day']) ? true : null;
                }, null, ZU_PRIVATE_SET_ASIDE);
            if ($counted !== true)
                return array(null, $counted === false ? false : null);
            // Dated while the blog is held: the newer a comment, the later
            // its place.
            $comment[0] = $now;
            $head = $this->append($n, $head, array($comment));
            if ($head === null)
                return array(null, null);
            $hour = intdiv($now, self::HOUR);
            $head['day'][$hour] = (isset($head['day'][$hour]) ? $head['day'][$hour] : 0) + 1;
            return array($head, true);
        });
    }

    public function damaged($blogId)
    {
        $n = $this->number($blogId, false);
        return $n > 0 && $this->readHead($n) === null;
    }

    // The head is made from the chunks, which are there from the first on
    // (see headFromChunks()), and which no change touches while it does
    // not read.
    public function rebuild($blogId)
    {
        $n = $this->number($blogId, false);
        if ($n <= 0 || $this->readHead($n) !== null)
            return false;
        $head = $this->withMap($n, $this->headFromChunks($n));
        return zuPrivateWithRecord(self::FOLDER, self::headKey($n), function ($value, $keep) use ($head) {
            // Made again meanwhile by another request.
            if ($value !== null)
                return false;
            return $keep($head);
        }, false, ZU_PRIVATE_SET_ASIDE);
    }

    public function setVisible($id, $visible)
    {
        return $this->changeComments(array('ids' => array((string)$id)), null,
                                     $visible ? self::SHOWN : self::HIDDEN) > 0;
    }

    public function delete($id)
    {
        return $this->changeComments(array('ids' => array((string)$id)), null, self::GONE) > 0;
    }

    public function changeAll($blogId, $which, $visible)
    {
        return $this->changeComments($which, $blogId,
                                     $visible === null ? self::GONE
                                                       : ($visible ? self::SHOWN : self::HIDDEN));
    }

    // Keeps comments of blogId that an earlier version kept, each
    // array(created, state, author, url, message), after those it has,
    // whatever its bound; with earlier not null, the blog's head notes it
    // (how far the earlier records of the blog were taken in) in the same
    // write. With source array(KEY, IDS), IDS the comments' identifiers in
    // what they come from (increasing) and KEY a name of it, the head
    // notes the last one taken in, in the same write, and takes none it
    // noted before: a database taken in again from where a request was cut
    // short takes nothing twice.
    public function keepEarlier($blogId, $comments, $earlier, $source = null)
    {
        $n = $this->number($blogId, true);
        return $this->change($n, function ($head) use ($n, $comments, $earlier, $source) {
            if ($source !== null) {
                list($key, $ids) = $source;
                $last = isset($head['taken'][$key]) ? $head['taken'][$key] : 0;
                $new = array();
                foreach ($comments as $i => $comment) {
                    if ($ids[$i] > $last)
                        $new[] = $comment;
                }
                $comments = $new;
                $head['taken'][$key] = max($last, count($ids) > 0 ? max($ids) : 0);
            }
            $kept = array();
            foreach ($comments as $comment)
                $kept[] = array($comment[0], $comment[1], $comment[2], $comment[3], $comment[4], '');
            $head = $this->append($n, $head, $kept);
            if ($head === null)
                return array(null, null);
            if ($earlier !== null)
                $head['earlier'] = $earlier;
            return array($head, true);
        });
    }

    // What the head of blogId notes of its earlier records; null for nothing.
    public function earlierMark($blogId)
    {
        $n = $this->number($blogId, false);
        $head = $n > 0 ? $this->readHead($n) : self::emptyHead();
        return isset($head['earlier']) ? $head['earlier'] : null;
    }

    private static function headKey($n)
    {
        return 'head|' . $n;
    }

    private static function chunkKey($n, $k)
    {
        return 'chunk|' . $n . '|' . $k;
    }

    private static function textKey($n, $p)
    {
        return 'text|' . $n . '|' . $p;
    }

    private static function emptyHead()
    {
        return array('size' => 0, 'count' => 0, 'total' => 0, 'map' => '', 'day' => array());
    }

    // The number of blogId, given now (its head written with it) when it
    // has none and make is true; 0 when it has none. One whose record does
    // not read is found again by the record that names the blog with it,
    // and never given anew.
    private function number($blogId, $make)
    {
        $blogId = (string)$blogId;
        if (isset($this->numbers[$blogId]))
            return $this->numbers[$blogId];
        $n = zuPrivateRead(self::FOLDER, 'number|' . $blogId, self::UNREAD);
        // A blog takes comments only once its number is kept: without the
        // record it has none, and only one that does not read is looked for.
        if ($n === self::UNREAD)
            $n = self::named($blogId, true);
        elseif (!is_int($n) || $n <= 0)
            $n = 0;
        if ($n <= 0) {
            if (!$make)
                return 0;
            $n = zuPrivateWithRecord(self::FOLDER, 'number|' . $blogId, function ($kept, $keep) use ($blogId) {
                if (is_int($kept) && $kept > 0)
                    return $kept;
                $n = self::named($blogId, $kept === self::UNREAD);
                if ($n !== 0)
                    return $n;
                $n = self::takeNumber();
                $named = $n > 0 && zuPrivateUpdate(ZuBlogRecords::FOLDER, 'blog|' . $n,
                    function ($old) use ($blogId) {
                        return array($blogId, true);
                    }, false)
                    && zuPrivateWithRecord(ZuBlogRecords::FOLDER, self::headKey($n),
                        function ($old, $keep) {
                            return $old === null ? $keep(self::emptyHead()) : true;
                        }, false, self::UNREAD);
                return $named && $keep($n) ? $n : 0;
            }, 0, self::UNREAD);
            if ($n === -1)
                throw new ZuBlogNotNow('The blog\'s number does not read');
            if (!is_int($n) || $n <= 0)
                throw new RuntimeException('The blog could not be numbered');
        }
        return $this->numbers[$blogId] = $n;
    }

    // The number of the record "blog|N" that names blogId, for a blog whose
    // own record of its number holds none; 0 for none, and -1 for none
    // where that record does not read (a blog that had one then).
    private static function named($blogId, $unread)
    {
        // Numbers are given in turn; a numbering cut short leaves one out.
        $next = zuPrivateRead(self::FOLDER, 'numbers');
        for ($n = 1; $n <= 100000; ++$n) {
            $loaded = zuPrivateLoad(self::FOLDER, 'blog|' . $n);
            if ($loaded[0] === ZU_PRIVATE_NONE && (!is_int($next) || $n >= $next))
                break;
            if ($loaded[0] === ZU_PRIVATE_READ && $loaded[1] === $blogId)
                return $n;
        }
        return $unread ? -1 : 0;
    }

    // A number no blog has; 0 when none could be kept. A counter that was
    // lost, or does not read, starts again from 1, past the numbers still
    // given, which their records tell.
    private static function takeNumber()
    {
        return zuPrivateUpdate(self::FOLDER, 'numbers', function ($next) {
            $n = (is_int($next) && $next > 0) ? $next : 1;
            for (;;) {
                $path = zuPrivateRecordPath(ZuBlogRecords::FOLDER, 'blog|' . $n);
                if ($path === '' || !is_file($path))
                    break;
                ++$n;
            }
            return array($n + 1, $n);
        }, 0, null);
    }

    // The number and head of blogId as its readers find them, its earlier
    // records taken in first; a blog without comments has number 0. A
    // head that does not read is made up from the blog's chunks.
    private function opened($blogId)
    {
        $n = $this->number($blogId, false);
        $head = $n > 0 ? $this->readHead($n) : self::emptyHead();
        if ((!isset($head['earlier']) || $head['earlier'] !== true)
                && $this->earlier->hasRecordsOf($blogId)) {
            // Until they are, the blog is not whole.
            if (!$this->earlier->moveBlog($blogId))
                throw new RuntimeException('The earlier comments could not be taken in');
            $n = $this->number($blogId, false);
            $head = $n > 0 ? $this->readHead($n) : self::emptyHead();
        }
        return array($n, $head === null ? $this->headFromChunks($n) : $head);
    }

    // The head of blog n; null when it does not read.
    private function readHead($n)
    {
        return $this->checkedHead($n, zuPrivateRead(self::FOLDER, self::headKey($n), self::UNREAD));
    }

    // The head of blog n read as value, null when it does not read: none
    // at all is an empty blog's only while the blog has no chunk (a blog
    // an earlier version numbered had no head before its first comment).
    private function checkedHead($n, $value)
    {
        if ($value !== null)
            return self::head($value);
        $path = zuPrivateRecordPath(self::FOLDER, self::chunkKey($n, 0));
        return $path !== '' && @lstat($path) !== false ? null : self::emptyHead();
    }

    // A head as read; null for one that does not read as a head.
    private static function head($value)
    {
        if (!is_array($value) || !isset($value['size']) || !is_int($value['size']))
            return null;
        $head = self::emptyHead();
        foreach (array('size', 'count', 'total') as $name) {
            if (isset($value[$name]) && is_int($value[$name]) && $value[$name] > 0)
                $head[$name] = $value[$name];
        }
        if (isset($value['map']) && is_string($value['map']) && preg_match('/\A[012]*\z/', $value['map']))
            $head['map'] = substr($value['map'], 0, self::chunkCount($head['size']));
        // Unknown: what an earlier version's head lacks.
        if (!isset($value['map']))
            $head['map'] = null;
        if (isset($value['day']) && is_array($value['day'])) {
            foreach ($value['day'] as $hour => $count) {
                if (is_int($hour) && is_int($count) && $count > 0)
                    $head['day'][$hour] = $count;
            }
        }
        $redo = self::redoOf(isset($value['redo']) ? $value['redo'] : null);
        if ($redo !== null)
            $head['redo'] = $redo;
        if (isset($value['earlier']))
            $head['earlier'] = $value['earlier'];
        if (isset($value['taken']) && is_array($value['taken'])) {
            // A database's key of decimal digits alone is an integer key
            // of PHP's, which finds it all the same.
            foreach ($value['taken'] as $key => $last) {
                if ((is_string($key) || is_int($key)) && is_int($last))
                    $head['taken'][$key] = $last;
            }
        }
        return $head;
    }

    // A change noted in a head, as [K, [[J, state], ...]]; an earlier
    // version's note of one comment is [P, state]; null for none.
    private static function redoOf($redo)
    {
        $states = array(self::SHOWN, self::HIDDEN, self::GONE);
        if (!is_array($redo) || count($redo) !== 2 || !is_int($redo[0]) || $redo[0] < 0)
            return null;
        if (in_array($redo[1], $states, true))
            return array(intdiv($redo[0], self::CHUNK), array(array($redo[0] % self::CHUNK, $redo[1])));
        if (!is_array($redo[1]))
            return null;
        $changes = array();
        foreach ($redo[1] as $change) {
            if (is_array($change) && count($change) === 2 && is_int($change[0]) && $change[0] >= 0
                    && $change[0] < self::CHUNK && in_array($change[1], $states, true))
                $changes[] = array($change[0], $change[1]);
        }
        return array($redo[0], $changes);
    }

    private static function chunkCount($size)
    {
        return intdiv($size + self::CHUNK - 1, self::CHUNK);
    }

    // The number of comments shown that came to the blog of head in the
    // last day (the last 24 hours and the hour before, whole).
    private static function dayCount($head, $now)
    {
        $count = 0;
        foreach ($head['day'] as $hour => $shown) {
            if ($hour >= intdiv($now - self::DAY, self::HOUR))
                $count += $shown;
        }
        return $count;
    }

    // The counts by hour a record of the folder NETWORKS holds.
    private static function hours($value)
    {
        $hours = array();
        foreach (is_array($value) ? $value : array() as $hour => $count) {
            if (is_int($hour) && is_int($count) && $count > 0)
                $hours[$hour] = $count;
        }
        return $hours;
    }

    // head without the hours of its daily count that are past.
    private static function withRecentDay($head, $now)
    {
        foreach (array_keys($head['day']) as $hour) {
            if ($hour < intdiv($now - self::DAY, self::HOUR))
                unset($head['day'][$hour]);
        }
        return $head;
    }

    // What a head of blog n that does not read says, made up from its
    // chunks, which are there from the first on: their number, the
    // comments of the last one and those they show. Nothing of it is
    // written.
    private function headFromChunks($n)
    {
        $head = self::emptyHead();
        $head['map'] = null;
        $chunks = 0;
        for ($step = 1; $this->chunkExists($n, $chunks + $step - 1); $step *= 2)
            $chunks += $step;
        for (; $step >= 1; $step = intdiv($step, 2)) {
            if ($this->chunkExists($n, $chunks + $step - 1))
                $chunks += $step;
        }
        for ($k = 0; $k < $chunks; ++$k) {
            $entries = $this->chunk($n, $k);
            if ($k === $chunks - 1)
                $head['size'] = $k * self::CHUNK + count($entries);
            foreach ($entries as $entry) {
                if ($entry[1] !== self::GONE)
                    ++$head['total'];
                if ($entry[1] === self::SHOWN)
                    ++$head['count'];
            }
        }
        return $head;
    }

    private function chunkExists($n, $k)
    {
        $path = zuPrivateRecordPath(self::FOLDER, self::chunkKey($n, $k));
        return $path !== '' && @lstat($path) !== false;
    }

    // Runs work over the head of blog n while no other request changes the
    // blog, once a change cut short is made again and the head knows each
    // chunk's digit: work gets the head and keep (see
    // zuPrivateWithRecord) and returns array(the new head, or null to keep
    // it as it is; its result, null when a record could not be written,
    // DAMAGED when one it needs does not read). Returns work's result. A
    // head that does not read takes no change: ZuBlogNotNow is thrown, as
    // where work answers DAMAGED.
    private function change($n, $work)
    {
        $outcome = zuPrivateWithRecord(self::FOLDER, self::headKey($n),
            function ($value, $keep) use ($n, $work) {
                $head = $this->checkedHead($n, $value);
                if ($head === null)
                    return self::DAMAGED;
                $head = self::withRecentDay($head, time());
                // A map made here is kept at once: a change that ends up
                // writing nothing would make it again from every chunk at
                // its next step.
                if ($head['map'] === null || strlen($head['map']) < self::chunkCount($head['size'])) {
                    $head = $this->withMap($n, $head);
                    if (!isset($head['redo']) && !$keep($head))
                        return null;
                }
                if (isset($head['redo'])) {
                    $head = $this->redo($n, $head);
                    if ($head === null)
                        return null;
                    unset($head['redo']);
                    if (!$keep($head))
                        return null;
                }
                list($changed, $result) = $work($head, $keep);
                if ($result === self::DAMAGED)
                    return $result;
                if ($result === null || ($changed !== null && !$keep($changed)))
                    return null;
                return array($result);
            }, null, self::UNREAD);
        if ($outcome === self::DAMAGED)
            throw new ZuBlogNotNow('A record of the blog does not read');
        if ($outcome === null)
            throw new RuntimeException('The blog could not be changed');
        return $outcome[0];
    }

    // head with the digit of each of its chunks, and the comments of the
    // last day it shows, from the chunks: what a head an earlier version
    // wrote lacks, once.
    private function withMap($n, $head)
    {
        $known = is_string($head['map']);
        $map = $known ? $head['map'] : '';
        $now = time();
        for ($k = strlen($map); $k < self::chunkCount($head['size']); ++$k) {
            $entries = array_slice($this->chunk($n, $k), 0, $head['size'] - $k * self::CHUNK);
            $map .= self::digit($entries);
            foreach ($known ? array() : $entries as $entry) {
                $hour = intdiv($entry[0], self::HOUR);
                if ($entry[1] === self::SHOWN && $entry[0] <= $now
                        && $hour >= intdiv($now - self::DAY, self::HOUR))
                    $head['day'][$hour] = (isset($head['day'][$hour]) ? $head['day'][$hour] : 0) + 1;
            }
        }
        $head['map'] = $map;
        return $head;
    }

    // The digit of a chunk of entries (see the head).
    private static function digit($entries)
    {
        $digit = '0';
        foreach ($entries as $entry) {
            if ($entry[1] === self::SHOWN)
                return '2';
            if ($entry[1] === self::HIDDEN)
                $digit = '1';
        }
        return $digit;
    }

    private static function withDigit($head, $k, $entries)
    {
        $head['map'] = str_pad($head['map'], $k, '2');
        $head['map'][$k] = self::digit($entries);
        return $head;
    }

    // Gives the comments which (see ZuBlogStore::changeAll) of blogId (of
    // any blog for identifiers, when blogId is null) the state, one chunk
    // at a time: the number of those it changed.
    private function changeComments($which, $blogId, $state)
    {
        // The places to change, by blog number, or every place of one blog
        // whose entry matches.
        $places = array();
        if (isset($which['ids'])) {
            foreach (array_slice($which['ids'], 0, ZU_BLOG_MAX_CHANGE) as $id) {
                if (!preg_match('/\A([1-9][0-9]{0,8})([0-9]{9})\z/', (string)$id, $parts))
                    continue;
                $n = intval($parts[1]);
                if ($blogId !== null && $this->number($blogId, false) !== $n)
                    continue;
                $places[$n][intval($parts[2])] = true;
            }
        } else {
            $n = $this->number($blogId, false);
            if ($n > 0)
                $places[$n] = null;
        }
        $changed = 0;
        foreach ($places as $n => $chosen) {
            $path = zuPrivateRecordPath(self::FOLDER, self::headKey($n));
            if ($path === '' || @lstat($path) === false)
                continue;
            $head = $this->readHead($n);
            if ($head === null)
                throw new ZuBlogNotNow('The blog\'s head does not read');
            $chunks = array();
            if ($chosen !== null) {
                foreach (array_keys($chosen) as $p)
                    $chunks[intdiv($p, self::CHUNK)] = true;
                $chunks = array_keys($chunks);
            } elseif ($head['size'] > 0) {
                $chunks = range(0, self::chunkCount($head['size']) - 1);
            }
            foreach ($chunks as $k) {
                $digit = is_string($head['map']) && $k < strlen($head['map']) ? $head['map'][$k] : '';
                if ($chosen === null && $digit === '0')
                    continue;
                $changed += $this->changeChunk($n, $k, function ($j, $entry) use ($chosen, $which, $k) {
                    if ($chosen !== null)
                        return isset($chosen[$k * self::CHUNK + $j]);
                    if (isset($which['network']))
                        return count($entry) !== 2 && $entry[count($entry) - 1] === $which['network'];
                    return isset($which['since']) && $entry[0] >= $which['since'];
                }, $state, $chosen !== null);
            }
        }
        return $changed;
    }

    // Gives the entries of chunk k of blog n that chosen(place in the
    // chunk, entry) takes the state; the number changed. A chunk that
    // does not read whole takes no change: one chosen of it is refused
    // where refuseUnread, else none is.
    private function changeChunk($n, $k, $chosen, $state, $refuseUnread)
    {
        return $this->change($n, function ($head, $keep) use ($n, $k, $chosen, $state, $refuseUnread) {
            $expected = min(self::CHUNK, $head['size'] - $k * self::CHUNK);
            if ($expected <= 0)
                return array(null, 0);
            $entries = $this->chunk($n, $k);
            $changes = array();
            $now = time();
            for ($j = 0; $j < min($expected, count($entries)); ++$j) {
                $entry = $entries[$j];
                if ($entry[1] === self::GONE || $entry[1] === $state || !$chosen($j, $entry))
                    continue;
                if (count($entries) < $expected)
                    return array(null, $refuseUnread ? self::DAMAGED : 0);
                $head['count'] += ($state === self::SHOWN ? 1 : 0) - ($entry[1] === self::SHOWN ? 1 : 0);
                if ($state === self::GONE)
                    --$head['total'];
                $hour = intdiv($entry[0], self::HOUR);
                if ($hour >= intdiv($now - self::DAY, self::HOUR)) {
                    $shown = (isset($head['day'][$hour]) ? $head['day'][$hour] : 0)
                        + ($state === self::SHOWN ? 1 : 0) - ($entry[1] === self::SHOWN ? 1 : 0);
                    if ($shown > 0)
                        $head['day'][$hour] = $shown;
                    else
                        unset($head['day'][$hour]);
                }
                $changes[] = array($j, $state);
            }
            if (count($changes) === 0)
                return array(null, 0);
            $head['redo'] = array($k, $changes);
            if (!$keep($head))
                return array(null, null);
            $head = $this->redo($n, $head);
            if ($head === null)
                return array(null, null);
            unset($head['redo']);
            return array($head, count($changes));
        });
    }

    // Makes the change the head of blog n notes, and gives the head its
    // chunk's digit: the head, or null when the chunk could not be
    // written. A chunk that does not read whole is left as it is, and the
    // change with it.
    private function redo($n, $head)
    {
        list($k, $changes) = $head['redo'];
        $entries = $this->chunk($n, $k);
        if (count($entries) < min(self::CHUNK, $head['size'] - $k * self::CHUNK))
            return $head;
        $changed = false;
        foreach ($changes as $change) {
            list($j, $state) = $change;
            if (!isset($entries[$j]))
                continue;
            $entry = self::withState($entries[$j], $state);
            if ($entry !== $entries[$j]) {
                $entries[$j] = $entry;
                $changed = true;
            }
        }
        if ($changed && !$this->writeChunk($n, $k, $entries))
            return null;
        foreach ($changes as $change) {
            if ($change[1] === self::GONE)
                $this->remove(self::textKey($n, $k * self::CHUNK + $change[0]));
        }
        return self::withDigit($head, $k, array_slice($entries, 0, $head['size'] - $k * self::CHUNK));
    }

    private static function withState($entry, $state)
    {
        if ($entry[1] === self::GONE || $state === self::GONE)
            return array($entry[0], self::GONE);
        $entry[1] = $state;
        return $entry;
    }

    // Appends comments (each [created, state, author, url, message,
    // network]) to blog n whose head is head: the new head, or null when a
    // record could not be written (the head then counts what it counted).
    // Where the chunk they would go on with does not read whole, they
    // start the next one.
    private function append($n, $head, $comments)
    {
        $size = $head['size'];
        $k = intdiv($size, self::CHUNK);
        $chunk = array();
        if ($size % self::CHUNK > 0) {
            $entries = $this->chunk($n, $k);
            if (count($entries) >= $size % self::CHUNK) {
                $chunk = array_slice($entries, 0, $size % self::CHUNK);
            } else {
                $head = self::withDigit($head, $k, $entries);
                $size = ++$k * self::CHUNK;
            }
        }
        // The most bytes of a comment kept in its chunk: CHUNK of them, the
        // guard and the commas fit in a record.
        $inline = intdiv(ZU_PRIVATE_RECORD_SIZE - 1024, self::CHUNK);
        foreach ($comments as $comment) {
            $encoded = zuPrivateEncode($comment);
            if (!is_string($encoded))
                return null;
            $textKey = self::textKey($n, $size);
            if (strlen($encoded) > $inline) {
                $texts = array($comment[2], $comment[3], $comment[4]);
                // At a place the head does not count yet: a leftover.
                $written = zuPrivateUpdate(self::FOLDER, $textKey, function ($old) use ($texts) {
                    return array($texts, true);
                }, false, null);
                if (!$written)
                    return null;
                $entry = array($comment[0], $comment[1], $comment[5]);
            } else {
                // A long one a change cut short left at this place.
                $this->remove($textKey);
                $entry = $comment;
            }
            $chunk[] = $entry;
            ++$size;
            ++$head['total'];
            if ($comment[1] === self::SHOWN)
                ++$head['count'];
            if (count($chunk) === self::CHUNK) {
                if (!$this->writeChunk($n, $k, $chunk))
                    return null;
                $head = self::withDigit($head, $k, $chunk);
                $chunk = array();
                ++$k;
            }
        }
        if (count($chunk) > 0) {
            if (!$this->writeChunk($n, $k, $chunk))
                return null;
            $head = self::withDigit($head, $k, $chunk);
        }
        $head['size'] = $size;
        return $head;
    }

    // The entries of the chunk k of blog n by their place in it: of one
    // that does not read, those it holds whole before what cut it.
    private function chunk($n, $k)
    {
        $loaded = zuPrivateLoad(self::FOLDER, self::chunkKey($n, $k));
        if ($loaded[0] === ZU_PRIVATE_READ)
            $read = $loaded[1];
        elseif ($loaded[0] === ZU_PRIVATE_UNREAD)
            $read = self::wholeEntries($loaded[1]);
        else
            $read = array();
        $entries = array();
        foreach (is_array($read) ? array_values($read) : array() as $entry) {
            if (count($entries) === self::CHUNK)
                break;
            $entries[] = self::entry($entry);
        }
        return $entries;
    }

    // The entries a chunk's text that does not read holds whole, from its
    // first: a write cut short leaves what it wrote before the cut, and
    // what was there after it.
    private static function wholeEntries($text)
    {
        if (strncmp($text, ZU_PRIVATE_GUARD, strlen(ZU_PRIVATE_GUARD)) !== 0)
            return array();
        $json = substr($text, strlen(ZU_PRIVATE_GUARD));
        if (!isset($json[0]) || $json[0] !== '[')
            return array();
        // Where each entry of the outer list ends, read as JSON is: texts
        // within quotes, "\" escaping one character.
        $depth = 0;
        $quoted = false;
        $last = 0;
        for ($i = 0, $length = strlen($json); $i < $length; ++$i) {
            $c = $json[$i];
            if ($quoted) {
                if ($c === '\\')
                    ++$i;
                elseif ($c === '"')
                    $quoted = false;
            } elseif ($c === '"') {
                $quoted = true;
            } elseif ($c === '[' || $c === '{') {
                ++$depth;
            } elseif ($c === ']' || $c === '}') {
                if (--$depth === 1)
                    $last = $i + 1;
                elseif ($depth < 1)
                    break;
            }
        }
        $entries = $last > 0 ? json_decode(substr($json, 0, $last) . ']', true) : null;
        return is_array($entries) ? $entries : array();
    }

    // An entry as read, in the forms kept (see above): one that does not
    // read is a deleted one.
    private static function entry($entry)
    {
        if (is_array($entry) && isset($entry[0], $entry[1]) && is_int($entry[0])
                && ($entry[1] === self::SHOWN || $entry[1] === self::HIDDEN)) {
            $network = '';
            if ((count($entry) === 6 || count($entry) === 3) && is_string($entry[count($entry) - 1]))
                $network = $entry[count($entry) - 1];
            if ((count($entry) === 5 || count($entry) === 6) && is_string($entry[2])
                    && is_string($entry[3]) && is_string($entry[4]))
                return array($entry[0], $entry[1], $entry[2], $entry[3], $entry[4], $network);
            if (count($entry) === 2 || count($entry) === 3)
                return array($entry[0], $entry[1], $network);
        }
        return array(is_array($entry) && isset($entry[0]) && is_int($entry[0]) ? $entry[0] : 0,
                     self::GONE);
    }

    // Writes chunk k of blog n whole, over what it held: every entry of it
    // the blog counts, read whole (see append() and redo()), and nothing
    // after them, which a change cut short may have left torn.
    private function writeChunk($n, $k, $chunk)
    {
        return zuPrivateUpdate(self::FOLDER, self::chunkKey($n, $k), function ($old) use ($chunk) {
            return array($chunk, true);
        }, false, null);
    }

    // Removes the texts of a comment deleted, or a leftover of a change cut
    // short: nothing the blog counts, whether it reads or not.
    private function remove($key)
    {
        $path = zuPrivateRecordPath(self::FOLDER, $key);
        if ($path !== '' && is_file($path)) {
            zuPrivateUpdate(self::FOLDER, $key, function ($old) {
                return array(null, true);
            }, false, null);
        }
    }

    // The row of the entry at place p of blog n; null when its texts are lost.
    private function row($n, $p, $entry)
    {
        if (count($entry) === 3) {
            $texts = zuPrivateRead(self::FOLDER, self::textKey($n, $p));
            if (!is_array($texts) || count($texts) !== 3 || !is_string($texts[0])
                    || !is_string($texts[1]) || !is_string($texts[2]))
                return null;
            $entry = array($entry[0], $entry[1], $texts[0], $texts[1], $texts[2], $entry[2]);
        }
        return array('id' => $n . sprintf('%09d', $p), 'author' => $entry[2], 'url' => $entry[3],
                     'message' => $entry[4], 'created' => $entry[0], 'visible' => $entry[1],
                     'network' => $entry[5]);
    }
}
?>
