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
// - "number|BLOG": the number N the blog BLOG got with its first comment,
//   from "numbers" (the next one to give); "blog|N": BLOG;
// - "head|N": {"size", "count", "total"}: how many comments came to the
//   blog, how many of them are shown, how many are kept (hidden ones
//   too), which its count and its bound read alone. A change of the blog
//   holds it locked and writes it last: what it does not count yet is no
//   comment of the blog, and the next change writes over it;
// - "chunk|N|K": the comments K * CHUNK to K * CHUNK + CHUNK - 1 of the
//   blog in the order they came, each [created, state, author, url,
//   message] (state 1 shown, 0 hidden), a deleted one [created, -1]; one
//   too long to share a record keeps [created, state] there and [author,
//   url, message] in "text|N|P", P its place. A page reads the chunks of
//   its places only, from the newest.
// A comment's identifier is N followed by its place P in 9 digits. A
// change of a comment's state is noted in its blog's head ("redo": [P,
// state]) with the new counts before it is made, and the note removed
// after: one cut short is made again by the blog's next change, and read
// as made meanwhile. What earlier versions kept is taken in by
// ZuBlogEarlier (zu_blog_earlier.php).
require_once __DIR__ . '/zu_blog_earlier.php';

class ZuBlogRecords implements ZuBlogStore
{
    const FOLDER = 'blog';
    const CHUNK = 50;
    // The most chunks a page reads: hidden and deleted comments beyond
    // these in a row end it early, its cursor going on from there.
    const SCAN = 40;
    const SHOWN = 1;
    const HIDDEN = 0;
    const GONE = -1;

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
        $rows = array();
        $next = '';
        $reads = 0;
        $k = -1;
        $chunk = array();
        for ($p = $end - 1; $p >= 0; --$p) {
            if (intdiv($p, self::CHUNK) !== $k) {
                if ($reads === self::SCAN) {
                    $next = (string)($p + 1);
                    break;
                }
                $k = intdiv($p, self::CHUNK);
                $chunk = $this->chunk($n, $k, $head);
                ++$reads;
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

    public function ids()
    {
        $ids = array();
        $next = zuPrivateRead(self::FOLDER, 'numbers');
        for ($n = 1; is_int($next) && $n < $next; ++$n) {
            $blogId = zuPrivateRead(self::FOLDER, 'blog|' . $n);
            if (is_string($blogId) && $this->number($blogId, false) === $n
                    && self::head(zuPrivateRead(self::FOLDER, self::headKey($n)))['total'] > 0)
                $ids[] = $blogId;
        }
        sort($ids, SORT_STRING);
        return $ids;
    }

    public function add($blogId, $author, $url, $message)
    {
        $this->opened($blogId);
        $n = $this->number($blogId, true);
        $comment = array(array(0, self::SHOWN, (string)$author, (string)$url, (string)$message));
        return $this->change($n, function ($head) use ($n, $comment) {
            if ($head['total'] >= ZU_BLOG_MAX_COMMENTS)
                return array(null, false);
            // Dated while the blog is held: the newer a comment, the later
            // its place.
            $comment[0][0] = time();
            $head = $this->append($n, $head, $comment);
            return array($head, $head === null ? null : true);
        });
    }

    public function setVisible($id, $visible)
    {
        return $this->setState($id, $visible ? self::SHOWN : self::HIDDEN);
    }

    public function delete($id)
    {
        return $this->setState($id, self::GONE);
    }

    // Keeps comments of blogId that an earlier version kept, each
    // array(created, state, author, url, message), after those it has,
    // whatever its bound; with earlier not null, the blog's head notes it
    // (how far the earlier records of the blog were taken in) in the same
    // write.
    public function keepEarlier($blogId, $comments, $earlier)
    {
        $n = $this->number($blogId, true);
        return $this->change($n, function ($head) use ($n, $comments, $earlier) {
            $head = $this->append($n, $head, $comments);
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
        $head = self::head($n > 0 ? zuPrivateRead(self::FOLDER, self::headKey($n)) : null);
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

    // The number of blogId, given now when it has none and make is true; 0
    // when it has none.
    private function number($blogId, $make)
    {
        $blogId = (string)$blogId;
        if (isset($this->numbers[$blogId]))
            return $this->numbers[$blogId];
        $n = zuPrivateRead(self::FOLDER, 'number|' . $blogId);
        if (!is_int($n) || $n <= 0) {
            if (!$make)
                return 0;
            $n = zuPrivateUpdate(self::FOLDER, 'number|' . $blogId, function ($kept) use ($blogId) {
                if (is_int($kept) && $kept > 0)
                    return array($kept, $kept);
                $n = self::takeNumber();
                $named = $n > 0 && zuPrivateUpdate(ZuBlogRecords::FOLDER, 'blog|' . $n,
                    function ($old) use ($blogId) {
                        return array($blogId, true);
                    }, false);
                return $named ? array($n, $n) : array(null, 0);
            }, 0);
            if (!is_int($n) || $n <= 0)
                throw new RuntimeException('The blog could not be numbered');
        }
        return $this->numbers[$blogId] = $n;
    }

    // A number no blog has; 0 when none could be kept. A counter that was
    // lost starts again from 1, past the numbers still given.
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
        }, 0);
    }

    // The number and head of blogId as its readers find them, its earlier
    // records taken in first; a blog without comments has number 0.
    private function opened($blogId)
    {
        $n = $this->number($blogId, false);
        $head = self::head($n > 0 ? zuPrivateRead(self::FOLDER, self::headKey($n)) : null);
        if ((!isset($head['earlier']) || $head['earlier'] !== true)
                && $this->earlier->hasRecordsOf($blogId)) {
            // Until they are, the blog is not whole.
            if (!$this->earlier->moveBlog($blogId))
                throw new RuntimeException('The earlier comments could not be taken in');
            $n = $this->number($blogId, false);
            $head = self::head($n > 0 ? zuPrivateRead(self::FOLDER, self::headKey($n)) : null);
        }
        return array($n, $head);
    }

    // A head as read; one that does not read is an empty blog's.
    private static function head($value)
    {
        $head = array('size' => 0, 'count' => 0, 'total' => 0);
        if (!is_array($value))
            return $head;
        foreach (array_keys($head) as $name) {
            if (isset($value[$name]) && is_int($value[$name]) && $value[$name] > 0)
                $head[$name] = $value[$name];
        }
        if (isset($value['redo']) && is_array($value['redo']) && count($value['redo']) === 2
                && is_int($value['redo'][0]) && $value['redo'][0] >= 0
                && in_array($value['redo'][1], array(self::SHOWN, self::HIDDEN, self::GONE), true))
            $head['redo'] = array($value['redo'][0], $value['redo'][1]);
        if (isset($value['earlier']))
            $head['earlier'] = $value['earlier'];
        return $head;
    }

    // Runs work over the head of blog n while no other request changes the
    // blog, once a change cut short is made again: work gets the head and
    // keep (see zuPrivateWithRecord) and returns array(the new head, or
    // null to keep it as it is; its result, null when a record could not
    // be written). Returns work's result.
    private function change($n, $work)
    {
        $outcome = zuPrivateWithRecord(self::FOLDER, self::headKey($n),
            function ($value, $keep) use ($n, $work) {
                $head = self::head($value);
                if (isset($head['redo'])) {
                    if (!$this->redo($n, $head))
                        return null;
                    unset($head['redo']);
                    if (!$keep($head))
                        return null;
                }
                list($changed, $result) = $work($head, $keep);
                if ($result === null || ($changed !== null && !$keep($changed)))
                    return null;
                return array($result);
            }, null);
        if ($outcome === null)
            throw new RuntimeException('The blog could not be changed');
        return $outcome[0];
    }

    // Sets the state of the comment id; false when there is no such comment.
    private function setState($id, $state)
    {
        if (!preg_match('/\A([1-9][0-9]{0,8})([0-9]{9})\z/', (string)$id, $parts))
            return false;
        $n = intval($parts[1]);
        $p = intval($parts[2]);
        $path = zuPrivateRecordPath(self::FOLDER, self::headKey($n));
        if ($path === '' || !is_file($path))
            return false;
        return $this->change($n, function ($head, $keep) use ($n, $p, $state) {
            $chunk = $p < $head['size'] ? $this->chunk($n, intdiv($p, self::CHUNK), null) : array();
            $entry = isset($chunk[$p % self::CHUNK]) ? $chunk[$p % self::CHUNK] : array(0, self::GONE);
            if ($entry[1] === self::GONE)
                return array(null, false);
            if ($entry[1] === $state)
                return array(null, true);
            $head['count'] += ($state === self::SHOWN ? 1 : 0) - ($entry[1] === self::SHOWN ? 1 : 0);
            if ($state === self::GONE)
                --$head['total'];
            $head['redo'] = array($p, $state);
            if (!$keep($head) || !$this->redo($n, $head))
                return array(null, null);
            unset($head['redo']);
            return array($head, true);
        });
    }

    // Makes the change the head of blog n notes; false when it could not
    // be written.
    private function redo($n, $head)
    {
        list($p, $state) = $head['redo'];
        $k = intdiv($p, self::CHUNK);
        $chunk = $this->chunk($n, $k, null);
        $j = $p % self::CHUNK;
        if (!isset($chunk[$j]))
            return true;
        $changed = self::withState($chunk[$j], $state);
        if ($changed !== $chunk[$j]) {
            $chunk[$j] = $changed;
            if (!$this->writeChunk($n, $k, $chunk))
                return false;
        }
        if ($state === self::GONE)
            $this->remove(self::textKey($n, $p));
        return true;
    }

    private static function withState($entry, $state)
    {
        if ($entry[1] === self::GONE || $state === self::GONE)
            return array($entry[0], self::GONE);
        $entry[1] = $state;
        return $entry;
    }

    // Appends comments (see keepEarlier) to blog n whose head is head: the
    // new head, or null when a record could not be written (the head then
    // counts what it counted).
    private function append($n, $head, $comments)
    {
        $size = $head['size'];
        $k = intdiv($size, self::CHUNK);
        $chunk = array_slice($this->chunk($n, $k, null), 0, $size % self::CHUNK);
        // The most bytes of a comment kept in its chunk: CHUNK of them, the
        // guard and the commas fit in a record.
        $inline = intdiv(ZU_PRIVATE_RECORD_SIZE - 1024, self::CHUNK);
        foreach ($comments as $comment) {
            $entry = array($comment[0], $comment[1], $comment[2], $comment[3], $comment[4]);
            $encoded = zuPrivateEncode($entry);
            if (!is_string($encoded))
                return null;
            $texts = array($comment[2], $comment[3], $comment[4]);
            $textKey = self::textKey($n, $size);
            if (strlen($encoded) > $inline) {
                $written = zuPrivateUpdate(self::FOLDER, $textKey, function ($old) use ($texts) {
                    return array($texts, true);
                }, false);
                if (!$written)
                    return null;
                $entry = array($comment[0], $comment[1]);
            } else {
                // A long one a change cut short left at this place.
                $this->remove($textKey);
            }
            $chunk[] = $entry;
            ++$size;
            ++$head['total'];
            if ($comment[1] === self::SHOWN)
                ++$head['count'];
            if (count($chunk) === self::CHUNK) {
                if (!$this->writeChunk($n, $k, $chunk))
                    return null;
                $chunk = array();
                ++$k;
            }
        }
        if (count($chunk) > 0 && !$this->writeChunk($n, $k, $chunk))
            return null;
        $head['size'] = $size;
        return $head;
    }

    // The entries of the chunk k of blog n by their place in it, as a
    // change head notes makes them (none: as they are written); one that
    // does not read is a deleted one.
    private function chunk($n, $k, $head)
    {
        $read = zuPrivateRead(self::FOLDER, self::chunkKey($n, $k));
        $entries = array();
        foreach (is_array($read) ? array_values($read) : array() as $entry) {
            if (count($entries) === self::CHUNK)
                break;
            $entries[] = self::entry($entry);
        }
        if ($head !== null && isset($head['redo']) && intdiv($head['redo'][0], self::CHUNK) === $k) {
            $j = $head['redo'][0] % self::CHUNK;
            if (isset($entries[$j]))
                $entries[$j] = self::withState($entries[$j], $head['redo'][1]);
        }
        return $entries;
    }

    private static function entry($entry)
    {
        if (is_array($entry) && isset($entry[0], $entry[1]) && is_int($entry[0])
                && ($entry[1] === self::SHOWN || $entry[1] === self::HIDDEN)) {
            if (count($entry) === 5 && is_string($entry[2]) && is_string($entry[3])
                    && is_string($entry[4]))
                return array($entry[0], $entry[1], $entry[2], $entry[3], $entry[4]);
            if (count($entry) === 2)
                return array($entry[0], $entry[1]);
        }
        return array(is_array($entry) && isset($entry[0]) && is_int($entry[0]) ? $entry[0] : 0,
                     self::GONE);
    }

    private function writeChunk($n, $k, $chunk)
    {
        return zuPrivateUpdate(self::FOLDER, self::chunkKey($n, $k), function ($old) use ($chunk) {
            return array($chunk, true);
        }, false);
    }

    private function remove($key)
    {
        $path = zuPrivateRecordPath(self::FOLDER, $key);
        if ($path !== '' && is_file($path)) {
            zuPrivateUpdate(self::FOLDER, $key, function ($old) {
                return array(null, true);
            }, false);
        }
    }

    // The row of the entry at place p of blog n; null when its texts are lost.
    private function row($n, $p, $entry)
    {
        if (count($entry) === 2) {
            $texts = zuPrivateRead(self::FOLDER, self::textKey($n, $p));
            if (!is_array($texts) || count($texts) !== 3 || !is_string($texts[0])
                    || !is_string($texts[1]) || !is_string($texts[2]))
                return null;
            $entry = array($entry[0], $entry[1], $texts[0], $texts[1], $texts[2]);
        }
        return array('id' => $n . sprintf('%09d', $p), 'author' => $entry[2], 'url' => $entry[3],
                     'message' => $entry[4], 'created' => $entry[0], 'visible' => $entry[1]);
    }
}
?>
