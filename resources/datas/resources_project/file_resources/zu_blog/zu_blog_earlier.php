<?php
// @PART_GUARD@ (written by the program: a copy a publication cut short left under a part or aside name runs nothing)
// PHP's own warnings name the site's folders: never part of an answer.
if (function_exists('ini_set')) ini_set('display_errors', '0');
// The comments earlier versions kept, taken into the blog's records
// (ZuBlogRecords, zu_blog_records.php) once, each time where it stopped
// when a request was cut short, then removed:
// - a SQLite database ("blog.sqlite" in the private folder,
//   ".htZuBlog.sqlite" in the site's folder), which servers that read no
//   ".htaccess" hand out as it stands. One that cannot be removed (it lies
//   where PHP may not write) is taken in once: the record "earlier" knows
//   it by its path, size and time, "earlier|PATH" holds how far a request
//   went, and each blog's head the last of its rows it took in;
// - the records of the version before, one per comment, in the folder
//   "blog": "blogs" (the blogs that had comments), "next", "index|BLOG"
//   ({"chunks": N}), "part|K|BLOG" (the blog's comments as [ID, created,
//   visible], in the order they came) and "comment|ID" ({"blog", "author",
//   "url", "message", "created"}). A blog's comments are taken in a few at
//   a time, each few and how far they went in one write of the blog's
//   head, so that nothing is taken twice; its readers wait until all are.
// Texts that are no UTF-8 are read as Latin-1, and cut at the lengths a
// visitor may post.

class ZuBlogEarlier
{
    // The most comments taken in at once: few enough for any memory.
    const BATCH = 200;
    // The most entries of a record of an index of the version before.
    const INDEX_CHUNK = 1000;

    private $store;

    public function __construct($store)
    {
        $this->store = $store;
    }

    // Takes in what earlier versions kept: their records, then the
    // databases among paths.
    public function takeIn($databases)
    {
        $path = zuPrivateRecordPath(ZuBlogRecords::FOLDER, 'blogs');
        if ($path !== '' && is_file($path))
            $this->moveRecords();
        // Only a database this server's scripts made: in a folder other
        // accounts may write in, another could have put one there, or a
        // link to one.
        $found = array_values(array_filter($databases, function ($path) {
            return zuPrivateIsOwnFile(@lstat($path));
        }));
        if (count($found) > 0)
            $this->takeInDatabases($found);
    }

    // Whether blogId has records of the version before still to take in.
    public function hasRecordsOf($blogId)
    {
        $path = zuPrivateRecordPath(ZuBlogRecords::FOLDER, 'index|' . $blogId);
        return $path !== '' && is_file($path);
    }

    // Takes in the records of the version before of blogId and removes
    // them; false when the blog's records could not be written. One
    // request does it while the others wait.
    public function moveBlog($blogId)
    {
        ignore_user_abort(true);
        @set_time_limit(300);
        return zuPrivateWithRecord(ZuBlogRecords::FOLDER, 'moving|' . $blogId,
            function ($old, $keep) use ($blogId) {
                $parts = self::chunkCount(zuPrivateRead(ZuBlogRecords::FOLDER, 'index|' . $blogId));
                $mark = $this->store->earlierMark($blogId);
                try {
                    if ($mark !== true)
                        $this->moveParts($blogId, $parts, $mark);
                } catch (RuntimeException $e) {
                    return false;
                }
                for ($k = 0; $k < $parts; ++$k) {
                    foreach (self::entries($this->read(self::partKey($blogId, $k))) as $entry)
                        $this->remove('comment|' . $entry[0]);
                    $this->remove(self::partKey($blogId, $k));
                }
                $this->remove('index|' . $blogId);
                $keep(null);
                return true;
            }, false);
    }

    // Takes in the parts of blogId from where mark ([part, entry], or
    // null for the start) says, noting true once all are in.
    private function moveParts($blogId, $parts, $mark)
    {
        list($k, $j) = (is_array($mark) && count($mark) === 2 && is_int($mark[0]) && is_int($mark[1]))
            ? $mark : array(0, 0);
        if ($k >= $parts) {
            $this->store->keepEarlier($blogId, array(), true);
            return;
        }
        for (; $k < $parts; ++$k, $j = 0) {
            $entries = self::entries($this->read(self::partKey($blogId, $k)));
            do {
                $comments = array();
                foreach (array_slice($entries, $j, self::BATCH) as $entry) {
                    $comment = $this->read('comment|' . $entry[0]);
                    if (is_array($comment))
                        $comments[] = self::comment($entry[1], $entry[2], $comment);
                }
                $j += self::BATCH;
                $last = $j >= count($entries);
                $this->store->keepEarlier($blogId, $comments,
                                          !$last ? array($k, $j)
                                                 : ($k + 1 < $parts ? array($k + 1, 0) : true));
            } while (!$last);
        }
    }

    // Takes in every blog of the version before's records, then removes
    // their list.
    private function moveRecords()
    {
        zuPrivateWithRecord(ZuBlogRecords::FOLDER, 'blogs', function ($blogs, $keep) {
            $all = true;
            foreach (is_array($blogs) ? $blogs : array() as $blogId) {
                if (is_string($blogId) && !$this->moveBlog($blogId))
                    $all = false;
            }
            if ($all && $keep(null))
                $this->remove('next');
            return $all;
        }, false);
    }

    // Takes in the comments of the databases at paths and removes each one
    // taken in, one request at a time.
    private function takeInDatabases($paths)
    {
        if (!class_exists('PDO') || !in_array('sqlite', PDO::getAvailableDrivers(), true))
            return;
        ignore_user_abort(true);
        @set_time_limit(300);
        zuPrivateUpdate(ZuBlogRecords::FOLDER, 'earlier', function ($taken) use ($paths) {
            $taken = is_array($taken) ? $taken : array();
            foreach ($paths as $path) {
                clearstatcache(true, $path);
                $mark = @filesize($path) . '|' . @filemtime($path);
                if (!is_file($path) || (isset($taken[$path]) && $taken[$path] === $mark))
                    continue;
                if (!$this->takeInDatabase($path, $mark))
                    continue;
                $taken[$path] = $mark;
                foreach (array('', '-journal', '-wal', '-shm') as $suffix)
                    @unlink($path . $suffix);
            }
            return array($taken, true);
        }, false);
    }

    // The comments of one database, BATCH at a time; the record
    // "earlier|PATH" holds how far it went. False when the database does
    // not read or a record could not be written.
    private function takeInDatabase($path, $mark)
    {
        $key = 'earlier|' . $path;
        $progress = $this->read($key);
        $last = 0;
        if (is_array($progress) && isset($progress['mark'], $progress['last'])
                && $progress['mark'] === $mark && is_int($progress['last']))
            $last = $progress['last'];
        try {
            $database = new PDO('sqlite:' . $path, null, null,
                                array(PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION));
            // One that never got the table holds no comment.
            $tables = $database->query("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table'"
                                       . " AND name = 'zu_blog_comments'");
            if (intval($tables->fetchColumn()) === 0) {
                $this->remove($key);
                return true;
            }
            $tables = null;
            $query = $database->prepare('SELECT id, blog_id, author, url, message, created, '
                                        . 'visible FROM zu_blog_comments WHERE id > ? '
                                        . 'ORDER BY id LIMIT ' . self::BATCH);
            // Each blog's head notes, with each few comments it takes in,
            // the last row of the database it took: the next request goes
            // on from the progress noted here, which may lag behind.
            $source = substr(hash('sha256', $path . '|' . $mark), 0, 16);
            do {
                $query->execute(array($last));
                $blogs = array();
                $ids = array();
                $found = 0;
                while (($row = $query->fetch(PDO::FETCH_ASSOC)) !== false) {
                    $blogId = (string)$row['blog_id'];
                    $blogs[$blogId][] = self::comment(
                        intval($row['created']), intval($row['visible']) === 1 ? 1 : 0, $row);
                    $ids[$blogId][] = $last = intval($row['id']);
                    ++$found;
                }
                $query->closeCursor();
                foreach ($blogs as $blogId => $comments)
                    $this->store->keepEarlier((string)$blogId, $comments, null,
                                              array($source, $ids[$blogId]));
                if ($found > 0) {
                    $done = array('mark' => $mark, 'last' => $last);
                    zuPrivateUpdate(ZuBlogRecords::FOLDER, $key, function ($old) use ($done) {
                        return array($done, true);
                    }, false);
                }
            } while ($found > 0);
            $query = null;
            $database = null;
        } catch (Exception $e) {
            // Left as it is: the next request tries again.
            return false;
        }
        $this->remove($key);
        return true;
    }

    // A comment as the store takes it, from fields {"author", "url",
    // "message"}.
    private static function comment($created, $visible, $fields)
    {
        return array($created, $visible === 1 ? 1 : 0,
                     self::text($fields, 'author', ZU_BLOG_MAX_AUTHOR),
                     self::text($fields, 'url', ZU_BLOG_MAX_URL),
                     self::text($fields, 'message', ZU_BLOG_MAX_MESSAGE));
    }

    private static function text($fields, $name, $length)
    {
        $text = isset($fields[$name]) && is_scalar($fields[$name]) ? (string)$fields[$name] : '';
        if (!zuBlogIsText($text)) {
            $text = preg_replace_callback('/[\x80-\xff]/', function ($byte) {
                $code = ord($byte[0]);
                return chr(0xC0 | ($code >> 6)) . chr(0x80 | ($code & 0x3F));
            }, $text);
        }
        return preg_match('/\A.{0,' . $length . '}/us', $text, $cut) ? $cut[0] : '';
    }

    private static function partKey($blogId, $k)
    {
        return 'part|' . intval($k) . '|' . $blogId;
    }

    private static function chunkCount($head)
    {
        return (is_array($head) && isset($head['chunks']) && is_int($head['chunks'])
                && $head['chunks'] > 0) ? $head['chunks'] : 0;
    }

    // The well-formed entries of a part as read: [ID, created, visible].
    private static function entries($part)
    {
        $entries = array();
        foreach (is_array($part) ? $part : array() as $entry) {
            if (is_array($entry) && count($entry) === 3 && is_int($entry[0]) && is_int($entry[1])
                    && ($entry[2] === 0 || $entry[2] === 1))
                $entries[] = array($entry[0], $entry[1], $entry[2]);
        }
        return $entries;
    }

    private function read($key)
    {
        return zuPrivateRead(ZuBlogRecords::FOLDER, $key);
    }

    // Removes a record of the version before: none of today's requests
    // holds one.
    private function remove($key)
    {
        $path = zuPrivateRecordPath(ZuBlogRecords::FOLDER, $key);
        if ($path !== '')
            @unlink($path);
    }
}
?>
