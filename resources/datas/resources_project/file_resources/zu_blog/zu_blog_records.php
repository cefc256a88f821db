<?php
// @PART_GUARD@ (written by the program: a copy a publication cut short left under a part or aside name runs nothing)
// The blogs' comments kept as records of the site's private folder (see
// zuPrivateData.php) where the web space has no database server: each one
// a guarded PHP file, which a server that runs PHP never hands out, whose
// text holds no "<" or ">" that a visitor wrote. Only the private folder
// in the site's own folder keeps them: the one in the server's temporary
// folder goes when the server clears it. The records of the folder "blog":
// - "next": the identifier the next comment gets;
// - "comment|ID": one comment, {"blog", "author", "url", "message",
//   "created"};
// - "index|BLOG": {"chunks": N}, and "part|0|BLOG" to "part|N-1|BLOG":
//   the comments of a blog as [ID, created, visible], in the order they
//   came, INDEX_CHUNK to a record at most (records are small), from which
//   its count and its pages are read without opening every comment; a
//   change of a blog's index holds its first record locked;
// - "blogs": the blogs that ever had a comment, for the owner's page.
// A database of an earlier version ("blog.sqlite" in the private folder,
// ".htZuBlog.sqlite" in the site's folder), which servers that read no
// ".htaccess" hand out as it stands, is taken in once and then removed.
// A record that cannot be locked or written throws a RuntimeException.

class ZuBlogRecords
{
    const FOLDER = 'blog';
    // The most entries of a record of an index: some 30 KB.
    const INDEX_CHUNK = 1000;

    // The store; null when the site has no private folder of its own
    // (the comments would have nowhere to last).
    public static function open($siteFolder)
    {
        $lasting = zuPrivateLastingFolder();
        if ($lasting === '' || zuPrivateFolder() !== $lasting)
            return null;
        $store = new ZuBlogRecords();
        $store->takeInEarlierDatabases(array($lasting . '/blog.sqlite',
                                             $siteFolder . '/.htZuBlog.sqlite'));
        return $store;
    }

    // The number of the visible comments of blogId.
    public function count($blogId)
    {
        $count = 0;
        foreach ($this->entries($blogId) as $entry)
            $count += $entry[2];
        return $count;
    }

    // As zuBlogCommentPage: array(the comments, the next page's cursor).
    public function page($blogId, $cursor, $size)
    {
        $entries = array();
        foreach ($this->newestFirst($this->entries($blogId)) as $entry) {
            if ($entry[2] === 1)
                $entries[] = $entry;
        }
        if (preg_match('/\A([0-9]{1,12})\.([0-9]{1,12})\z/', (string)$cursor, $parts)) {
            $created = intval($parts[1]);
            $id = intval($parts[2]);
            $older = array();
            foreach ($entries as $entry) {
                if ($entry[1] < $created || ($entry[1] === $created && $entry[0] < $id))
                    $older[] = $entry;
            }
            $entries = $older;
        }
        $next = '';
        if (count($entries) > $size) {
            $entries = array_slice($entries, 0, $size);
            $last = $entries[$size - 1];
            $next = $last[1] . '.' . $last[0];
        }
        return array($this->rows($entries, false), $next);
    }

    // As zuBlogComments: every comment of blogId, newest first, the hidden
    // ones only when asked.
    public function comments($blogId, $withHidden)
    {
        $entries = array();
        foreach ($this->newestFirst($this->entries($blogId)) as $entry) {
            if ($withHidden || $entry[2] === 1)
                $entries[] = $entry;
        }
        return $this->rows($entries, true);
    }

    // The blogs that have comments, in order.
    public function ids()
    {
        $ids = array();
        foreach ($this->blogs() as $blogId) {
            if (count($this->entries($blogId)) > 0)
                $ids[] = $blogId;
        }
        return $ids;
    }

    public function add($blogId, $author, $url, $message)
    {
        $this->addAll(array(array('blog' => (string)$blogId, 'author' => (string)$author,
                                  'url' => (string)$url, 'message' => (string)$message,
                                  'created' => time(), 'visible' => 1)));
        return true;
    }

    public function setVisible($id, $visible)
    {
        $flag = $visible ? 1 : 0;
        return $this->changeEntry($id, function ($entry) use ($flag) {
            return array($entry[0], $entry[1], $flag);
        });
    }

    public function delete($id)
    {
        $found = $this->changeEntry($id, function ($entry) {
            return null;
        });
        if ($found)
            $this->removeComment(intval($id));
        return $found;
    }

    // Keeps comments (each {"blog", "author", "url", "message", "created",
    // "visible"}): first every comment's own record, then each blog's
    // index, so that an index never names a comment that is not kept.
    private function addAll($comments)
    {
        $ids = $this->takeIds(count($comments));
        $added = array();
        foreach ($comments as $k => $comment) {
            $record = array('blog' => $comment['blog'], 'author' => $comment['author'],
                            'url' => $comment['url'], 'message' => $comment['message'],
                            'created' => $comment['created']);
            $kept = zuPrivateUpdate(self::FOLDER, 'comment|' . $ids[$k],
                function ($old) use ($record) {
                    return array($record, true);
                }, false);
            if (!$kept) {
                foreach ($added as $blogEntries) {
                    foreach ($blogEntries as $entry)
                        $this->removeComment($entry[0]);
                }
                throw new RuntimeException('A comment could not be kept');
            }
            $added[$comment['blog']][] = array($ids[$k], $comment['created'],
                                                $comment['visible'] ? 1 : 0);
        }
        foreach ($added as $blogId => $entries) {
            $blogId = (string)$blogId;
            if (!$this->appendEntries($blogId, $entries)) {
                foreach ($entries as $entry)
                    $this->removeComment($entry[0]);
                throw new RuntimeException('A comment could not be kept');
            }
            $this->noteBlog($blogId);
        }
    }

    // Appends entries to the index of blogId, filling its last record and
    // then new ones; false when a record could not be written (the index
    // then names what it named before).
    private function appendEntries($blogId, $entries)
    {
        return zuPrivateUpdate(self::FOLDER, 'index|' . $blogId,
            function ($head) use ($blogId, $entries) {
                $chunks = ZuBlogRecords::chunkCount($head);
                $last = $chunks > 0 ? $chunks - 1 : 0;
                $chunk = ZuBlogRecords::validEntries(
                    zuPrivateRead(ZuBlogRecords::FOLDER, ZuBlogRecords::partKey($blogId, $last)));
                while (count($entries) > 0) {
                    if (count($chunk) >= ZuBlogRecords::INDEX_CHUNK) {
                        ++$last;
                        $chunk = array();
                    }
                    $room = ZuBlogRecords::INDEX_CHUNK - count($chunk);
                    $chunk = array_merge($chunk, array_splice($entries, 0, $room));
                    $written = zuPrivateUpdate(ZuBlogRecords::FOLDER,
                        ZuBlogRecords::partKey($blogId, $last), function ($old) use ($chunk) {
                            return array($chunk, true);
                        }, false);
                    if (!$written)
                        return array($head, false);
                }
                return array(array('chunks' => max($chunks, $last + 1)), true);
            }, false);
    }

    // The key of the record k of the index of blogId, which no blog's
    // identifier, whatever it holds, makes the key of another record.
    public static function partKey($blogId, $k)
    {
        return 'part|' . intval($k) . '|' . $blogId;
    }

    // The number of records of an index whose first record reads head.
    public static function chunkCount($head)
    {
        return (is_array($head) && isset($head['chunks']) && is_int($head['chunks'])
                && $head['chunks'] > 0) ? $head['chunks'] : 0;
    }

    // count new comment identifiers. A counter that was lost starts again
    // from 1: identifiers whose comment is still kept are passed over.
    private function takeIds($count)
    {
        $ids = zuPrivateUpdate(self::FOLDER, 'next', function ($next) use ($count) {
            $id = (is_int($next) && $next > 0) ? $next : 1;
            $ids = array();
            while (count($ids) < $count) {
                $path = zuPrivateRecordPath(ZuBlogRecords::FOLDER, 'comment|' . $id);
                if ($path === '' || !is_file($path))
                    $ids[] = $id;
                ++$id;
            }
            return array($id, $ids);
        }, false);
        if (!is_array($ids))
            throw new RuntimeException('No comment identifier could be had');
        return $ids;
    }

    // Changes the index entry of the comment id (change gets it and gives
    // the new one, or null to remove the comment); false when there is no
    // such comment.
    private function changeEntry($id, $change)
    {
        $id = intval($id);
        $comment = zuPrivateRead(self::FOLDER, 'comment|' . $id);
        if (!is_array($comment) || !isset($comment['blog']) || !is_string($comment['blog']))
            return false;
        $blogId = $comment['blog'];
        $found = zuPrivateUpdate(self::FOLDER, 'index|' . $blogId,
            function ($head) use ($blogId, $id, $change) {
                $chunks = ZuBlogRecords::chunkCount($head);
                for ($k = 0; $k < $chunks; ++$k) {
                    $part = ZuBlogRecords::partKey($blogId, $k);
                    $found = zuPrivateUpdate(ZuBlogRecords::FOLDER, $part,
                        function ($chunk) use ($id, $change) {
                            $kept = array();
                            $found = false;
                            foreach (ZuBlogRecords::validEntries($chunk) as $entry) {
                                if ($entry[0] === $id) {
                                    $found = true;
                                    $entry = $change($entry);
                                }
                                if ($entry !== null)
                                    $kept[] = $entry;
                            }
                            return array($chunk === null ? null : $kept, $found);
                        }, null);
                    if ($found !== false)
                        return array($head, $found);
                }
                return array($head, false);
            }, null);
        if ($found === null)
            throw new RuntimeException('The blog could not be changed');
        return $found;
    }

    private function removeComment($id)
    {
        $this->removeRecord('comment|' . $id);
    }

    private function removeRecord($key)
    {
        zuPrivateUpdate(self::FOLDER, $key, function ($old) {
            return array(null, true);
        }, false);
    }

    private function noteBlog($blogId)
    {
        if (in_array($blogId, $this->blogs(), true))
            return;
        zuPrivateUpdate(self::FOLDER, 'blogs', function ($blogs) use ($blogId) {
            $blogs = is_array($blogs) ? array_values(array_filter($blogs, 'is_string')) : array();
            if (!in_array($blogId, $blogs, true))
                $blogs[] = $blogId;
            sort($blogs, SORT_STRING);
            return array($blogs, true);
        }, false);
    }

    private function blogs()
    {
        $blogs = zuPrivateRead(self::FOLDER, 'blogs');
        return is_array($blogs) ? array_values(array_filter($blogs, 'is_string')) : array();
    }

    private function entries($blogId)
    {
        $entries = array();
        $chunks = self::chunkCount(zuPrivateRead(self::FOLDER, 'index|' . $blogId));
        for ($k = 0; $k < $chunks; ++$k) {
            $chunk = zuPrivateRead(self::FOLDER, self::partKey($blogId, $k));
            $entries = array_merge($entries, self::validEntries($chunk));
        }
        return $entries;
    }

    // The well-formed entries of an index as read.
    public static function validEntries($index)
    {
        $entries = array();
        foreach (is_array($index) ? $index : array() as $entry) {
            if (is_array($entry) && count($entry) === 3 && is_int($entry[0]) && is_int($entry[1])
                    && ($entry[2] === 0 || $entry[2] === 1))
                $entries[] = array($entry[0], $entry[1], $entry[2]);
        }
        return $entries;
    }

    private function newestFirst($entries)
    {
        usort($entries, function ($a, $b) {
            if ($a[1] !== $b[1])
                return $a[1] < $b[1] ? 1 : -1;
            return $a[0] < $b[0] ? 1 : ($a[0] > $b[0] ? -1 : 0);
        });
        return $entries;
    }

    // The comments of entries as the database's rows; one whose record is
    // missing is left out.
    private function rows($entries, $withVisible)
    {
        $rows = array();
        foreach ($entries as $entry) {
            $comment = zuPrivateRead(self::FOLDER, 'comment|' . $entry[0]);
            if (!is_array($comment))
                continue;
            $row = array('id' => $entry[0], 'author' => self::text($comment, 'author'),
                         'url' => self::text($comment, 'url'),
                         'message' => self::text($comment, 'message'), 'created' => $entry[1]);
            if ($withVisible)
                $row['visible'] = $entry[2];
            $rows[] = $row;
        }
        return $rows;
    }

    private static function text($comment, $name)
    {
        return isset($comment[$name]) && is_string($comment[$name]) ? $comment[$name] : '';
    }

    // Takes in the comments of the earlier databases among paths and
    // removes each one taken in. One request does it while the others
    // wait, whatever the visitor does meanwhile. A database that cannot be
    // removed (it lies where PHP may not write) is taken in once: the
    // record "earlier" knows it by its path, size and time.
    private function takeInEarlierDatabases($paths)
    {
        $found = array_values(array_filter($paths, 'is_file'));
        if (count($found) === 0 || !class_exists('PDO')
                || !in_array('sqlite', PDO::getAvailableDrivers(), true))
            return;
        ignore_user_abort(true);
        @set_time_limit(300);
        zuPrivateUpdate(self::FOLDER, 'earlier', function ($taken) use ($found) {
            $taken = is_array($taken) ? $taken : array();
            foreach ($found as $path) {
                clearstatcache(true, $path);
                $mark = @filesize($path) . '|' . @filemtime($path);
                if (!is_file($path) || (isset($taken[$path]) && $taken[$path] === $mark))
                    continue;
                if (!$this->takeIn($path, $mark))
                    continue;
                $taken[$path] = $mark;
                foreach (array('', '-journal', '-wal', '-shm') as $suffix)
                    @unlink($path . $suffix);
            }
            return array($taken, true);
        }, false);
    }

    // The comments of one earlier database, a few hundred at a time, so
    // that a large one fits in memory; the record "earlier|PATH" holds how
    // far it went, so that a request cut short is taken up again where it
    // stopped. False when the database does not read.
    private function takeIn($path, $mark)
    {
        $key = 'earlier|' . $path;
        $progress = zuPrivateRead(self::FOLDER, $key);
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
                $this->removeRecord($key);
                return true;
            }
            $tables = null;
            $query = $database->prepare('SELECT id, blog_id, author, url, message, created, '
                                        . 'visible FROM zu_blog_comments WHERE id > ? '
                                        . 'ORDER BY id LIMIT 500');
            do {
                $query->execute(array($last));
                $comments = array();
                while (($row = $query->fetch(PDO::FETCH_ASSOC)) !== false) {
                    $comments[] = array('blog' => (string)$row['blog_id'],
                                        'author' => (string)$row['author'],
                                        'url' => (string)$row['url'],
                                        'message' => (string)$row['message'],
                                        'created' => intval($row['created']),
                                        'visible' => intval($row['visible']) === 1 ? 1 : 0);
                    $last = intval($row['id']);
                }
                $query->closeCursor();
                if (count($comments) > 0) {
                    $this->addAll($comments);
                    $done = array('mark' => $mark, 'last' => $last);
                    zuPrivateUpdate(self::FOLDER, $key, function ($old) use ($done) {
                        return array($done, true);
                    }, false);
                }
            } while (count($comments) > 0);
            $query = null;
            $database = null;
        } catch (Exception $e) {
            // Left as it is: the next request tries again.
            return false;
        }
        $this->removeRecord($key);
        return true;
    }
}
?>
