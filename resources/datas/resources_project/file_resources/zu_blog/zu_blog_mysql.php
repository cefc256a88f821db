<?php
// @PART_GUARD@ (written by the program: a copy a publication cut short left under a part or aside name runs nothing)
// PHP's own warnings name the site's folders: never part of an answer.
if (function_exists('ini_set')) ini_set('display_errors', '0');
// The blogs' comments in the MySQL database of the web space's settings:
// the table "zu_blog_comments", indexed so that a page of a blog reads its
// own rows only, newest first, and "zu_blog_counts", each blog's numbers of
// comments shown and kept, which every post, hide, show and delete keeps
// up in its own transaction, holding the blog's row of it meanwhile: its
// count reads one row, and posts at once take turns at the daily bound.
// Both are made when missing; a table of an earlier version gets what it
// lacks. Every value goes to the server as a bound parameter. Included by
// zu_blog_store.php.
//
// A blog's row of counts is made before any transaction holds it, by a
// statement of its own that reads nothing with a lock: a locking read of
// a row that is not there yet locks the gap where it would go, which the
// rows' making by transactions at once then waits for in turn, each for
// the other. What the server still ends as a deadlock or a wait past its
// bound is run again, whole, so that no post that passes the bounds is
// lost for it.

// A transaction that found its blog's row of counts gone: it runs again.
class ZuBlogMysqlAgain extends RuntimeException
{
}

class ZuBlogMysqlStore implements ZuBlogStore
{
    // How many times a transaction runs at most.
    const TRIES = 8;

    private $pdo;

    private function __construct($pdo)
    {
        $this->pdo = $pdo;
    }

    // The store, its database and tables made where missing; null when the
    // server cannot be had (the reason in zuBlogLastError()).
    public static function open()
    {
        global $zuSqlproperty_host, $zuSqlproperty_port, $zuSqlproperty_database,
            $zuSqlproperty_login, $zuSqlproperty_pwd, $zuSqlproperty_can_create_database;
        // A database name cannot be bound: only a plain one is used.
        $database = (string)$zuSqlproperty_database;
        if (!preg_match('/^[A-Za-z0-9_]{1,64}$/', $database)) {
            zuBlogError('you have to configure SQL settings');
            return null;
        }
        $host = (string)$zuSqlproperty_host;
        if (!preg_match('/^[A-Za-z0-9.\-:\[\]]+$/', $host))
            $host = 'localhost';
        $dsn = 'mysql:host=' . $host . ';charset=utf8mb4';
        if (intval($zuSqlproperty_port) > 0)
            $dsn .= ';port=' . intval($zuSqlproperty_port);
        $options = array(PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION,
                         PDO::ATTR_EMULATE_PREPARES => false);
        // A change that leaves a row as it was still finds it.
        if (defined('PDO::MYSQL_ATTR_FOUND_ROWS'))
            $options[PDO::MYSQL_ATTR_FOUND_ROWS] = true;
        try {
            $pdo = new PDO($dsn, (string)$zuSqlproperty_login, (string)$zuSqlproperty_pwd, $options);
            if ($zuSqlproperty_can_create_database)
                $pdo->exec('CREATE DATABASE IF NOT EXISTS `' . $database . '` CHARACTER SET utf8mb4');
            $pdo->exec('USE `' . $database . '`');
            $pdo->exec('CREATE TABLE IF NOT EXISTS zu_blog_comments ('
                . 'id INT AUTO_INCREMENT PRIMARY KEY, blog_id VARCHAR(100) NOT NULL, '
                . 'author VARCHAR(100) NOT NULL, url VARCHAR(200) NOT NULL, '
                . 'message TEXT NOT NULL, created INT NOT NULL, '
                . 'visible TINYINT NOT NULL DEFAULT 1, network VARCHAR(64) NOT NULL DEFAULT \'\', '
                . 'INDEX zu_blog_shown (blog_id, visible, created, id), '
                . 'INDEX zu_blog_dated (blog_id, created, id)) CHARACTER SET utf8mb4');
            $pdo->exec('CREATE TABLE IF NOT EXISTS zu_blog_counts ('
                . 'blog_id VARCHAR(100) NOT NULL PRIMARY KEY, shown INT NOT NULL, '
                . 'total INT NOT NULL) CHARACTER SET utf8mb4');
            self::upgrade($pdo);
        } catch (Exception $e) {
            // The server's own message may name the account: it stays here.
            zuBlogError('Database error');
            return null;
        }
        return new ZuBlogMysqlStore($pdo);
    }

    // Gives a table an earlier version made its network and its indexes.
    private static function upgrade($pdo)
    {
        try {
            $pdo->query('SELECT network FROM zu_blog_comments LIMIT 0');
            return;
        } catch (PDOException $e) {
        }
        try {
            $pdo->exec('ALTER TABLE zu_blog_comments '
                . 'ADD COLUMN network VARCHAR(64) NOT NULL DEFAULT \'\', '
                . 'ADD INDEX zu_blog_shown (blog_id, visible, created, id), '
                . 'ADD INDEX zu_blog_dated (blog_id, created, id)');
            $pdo->exec('ALTER TABLE zu_blog_comments DROP INDEX blog_id');
        } catch (PDOException $e) {
            // Another request did it meanwhile, or there was no such index.
        }
        $pdo->query('SELECT network FROM zu_blog_comments LIMIT 0');
    }

    // The cursor is "<created>.<id>" of the last row of the page before.
    public function page($blogId, $cursor, $size, $withHidden)
    {
        $sql = 'SELECT id, author, url, message, created, visible, network FROM zu_blog_comments '
            . 'WHERE blog_id = ?' . ($withHidden ? '' : ' AND visible = 1');
        $values = array($blogId);
        if (preg_match('/\A([0-9]{1,12})\.([0-9]{1,12})\z/', (string)$cursor, $parts)) {
            $sql .= ' AND created <= ? AND (created < ? OR id < ?)';
            $values[] = intval($parts[1]);
            $values[] = intval($parts[1]);
            $values[] = intval($parts[2]);
        }
        $sql .= ' ORDER BY created DESC, id DESC LIMIT ' . (intval($size) + 1);
        $query = $this->pdo->prepare($sql);
        $query->execute($values);
        $rows = array();
        foreach ($query->fetchAll(PDO::FETCH_ASSOC) as $row) {
            $rows[] = array('id' => (string)$row['id'], 'author' => (string)$row['author'],
                            'url' => (string)$row['url'], 'message' => (string)$row['message'],
                            'created' => intval($row['created']),
                            'visible' => intval($row['visible']) === 1 ? 1 : 0,
                            'network' => (string)$row['network']);
        }
        $next = '';
        if (count($rows) > $size) {
            $rows = array_slice($rows, 0, $size);
            $last = $rows[$size - 1];
            $next = $last['created'] . '.' . $last['id'];
        }
        return array($rows, $next);
    }

    public function count($blogId)
    {
        return $this->counts($blogId)[0];
    }

    public function total($blogId)
    {
        return $this->counts($blogId)[1];
    }

    public function today($blogId, $network = null)
    {
        return $this->takenToday($blogId, $network, false);
    }

    public function ids()
    {
        $query = $this->pdo->query('SELECT DISTINCT blog_id FROM zu_blog_comments ORDER BY blog_id');
        return $query->fetchAll(PDO::FETCH_COLUMN, 0);
    }

    public function add($blogId, $author, $url, $message, $network)
    {
        return $this->transaction($blogId, function () use ($blogId, $author, $url, $message, $network) {
            $this->holdCounts($blogId);
            if (!zuBlogDayTakes($this->takenToday($blogId, null, true),
                                $this->takenToday($blogId, (string)$network, true)))
                return false;
            $query = $this->pdo->prepare('INSERT INTO zu_blog_comments '
                . '(blog_id, author, url, message, created, visible, network) VALUES (?, ?, ?, ?, ?, 1, ?)');
            $query->execute(array($blogId, $author, $url, $message, time(), $network));
            $this->recount($blogId, 1, 1);
            return true;
        });
    }

    // The server keeps its rows whole.
    public function damaged($blogId)
    {
        return false;
    }

    public function rebuild($blogId)
    {
        return false;
    }

    public function setVisible($id, $visible)
    {
        $blogId = $this->blogOf($id);
        return $blogId !== null && $this->changeAll($blogId, array('ids' => array($id)), (bool)$visible) > 0;
    }

    public function delete($id)
    {
        $blogId = $this->blogOf($id);
        return $blogId !== null && $this->changeAll($blogId, array('ids' => array($id)), null) > 0;
    }

    public function changeAll($blogId, $which, $visible)
    {
        $where = ' WHERE blog_id = ?';
        $values = array($blogId);
        if (isset($which['ids'])) {
            $ids = array_slice(array_values(array_unique(array_map('intval', $which['ids']))),
                               0, ZU_BLOG_MAX_CHANGE);
            if (count($ids) === 0)
                return 0;
            $where .= ' AND id IN (' . implode(', ', array_fill(0, count($ids), '?')) . ')';
            $values = array_merge($values, $ids);
        } elseif (isset($which['network'])) {
            $where .= ' AND network = ?';
            $values[] = (string)$which['network'];
        } elseif (isset($which['since'])) {
            $where .= ' AND created >= ?';
            $values[] = intval($which['since']);
        } else {
            return 0;
        }
        return $this->transaction($blogId, function () use ($blogId, $where, $values, $visible) {
            $this->holdCounts($blogId);
            if ($visible === null) {
                $shown = $this->run('DELETE FROM zu_blog_comments' . $where . ' AND visible = 1', $values);
                $hidden = $this->run('DELETE FROM zu_blog_comments' . $where . ' AND visible = 0', $values);
                $this->recount($blogId, -$shown, -$shown - $hidden);
                return $shown + $hidden;
            }
            $changed = $this->run('UPDATE zu_blog_comments SET visible = ' . ($visible ? 1 : 0) . $where
                                  . ' AND visible = ' . ($visible ? 0 : 1), $values);
            $this->recount($blogId, $visible ? $changed : -$changed, 0);
            return $changed;
        });
    }

    // The blog of the comment id; null for none.
    private function blogOf($id)
    {
        $query = $this->pdo->prepare('SELECT blog_id FROM zu_blog_comments WHERE id = ?');
        $query->execute(array(intval($id)));
        $blogId = $query->fetchColumn();
        return $blogId === false ? null : (string)$blogId;
    }

    // array(shown, total) of blogId, its row made from its comments where
    // it has none yet (a table an earlier version filled).
    private function counts($blogId)
    {
        for ($try = 0; ; ++$try) {
            $query = $this->pdo->prepare('SELECT shown, total FROM zu_blog_counts WHERE blog_id = ?');
            $query->execute(array($blogId));
            $row = $query->fetch(PDO::FETCH_NUM);
            $query->closeCursor();
            if ($row !== false || $try > 0)
                return $row === false ? array(0, 0) : array(intval($row[0]), intval($row[1]));
            $this->makeCounts($blogId);
        }
    }

    // Makes the row of counts of blogId from its comments where it has
    // none, outside any transaction and without a locking read: every
    // change of the blog's comments holds the row first, so that none is
    // made meanwhile that the numbers read here would miss, and a row
    // another request made first stays as it is.
    private function makeCounts($blogId)
    {
        $query = $this->pdo->prepare('SELECT COUNT(*) FROM zu_blog_counts WHERE blog_id = ?');
        $query->execute(array($blogId));
        $there = intval($query->fetchColumn()) > 0;
        $query->closeCursor();
        if ($there)
            return;
        $query = $this->pdo->prepare('SELECT COALESCE(SUM(visible = 1), 0), COUNT(*) '
                                     . 'FROM zu_blog_comments WHERE blog_id = ?');
        $query->execute(array($blogId));
        $numbers = $query->fetch(PDO::FETCH_NUM);
        $query->closeCursor();
        $this->run('INSERT IGNORE INTO zu_blog_counts (blog_id, shown, total) VALUES (?, ?, ?)',
                   array($blogId, intval($numbers[0]), intval($numbers[1])));
    }

    // Holds the row of counts of blogId until the transaction ends: changes
    // of the blog take turns. The row is there (see transaction()); one
    // removed meanwhile runs the transaction again.
    private function holdCounts($blogId)
    {
        $query = $this->pdo->prepare('SELECT shown FROM zu_blog_counts WHERE blog_id = ? FOR UPDATE');
        $query->execute(array($blogId));
        $row = $query->fetch(PDO::FETCH_NUM);
        $query->closeCursor();
        if ($row === false)
            throw new ZuBlogMysqlAgain('The counts of the blog went meanwhile');
    }

    // The comments shown that blogId took in the last day, of network only
    // where given (those its owner hid since counting too: the networks
    // that posted most are bounded first, whatever he did of them); with
    // lock, as every transaction committed them (a locking read), the ones
    // to come waiting for this one.
    private function takenToday($blogId, $network, $lock)
    {
        $sql = 'SELECT COUNT(*) FROM zu_blog_comments WHERE blog_id = ? AND created > ?';
        $values = array($blogId, time() - 86400);
        if ($network === null) {
            $sql .= ' AND visible = 1';
        } else {
            $sql .= ' AND network = ?';
            $values[] = (string)$network;
        }
        return $this->number($sql . ($lock ? ' LOCK IN SHARE MODE' : ''), $values);
    }

    private function recount($blogId, $shown, $total)
    {
        $this->run('UPDATE zu_blog_counts SET shown = shown + ?, total = total + ? WHERE blog_id = ?',
                   array($shown, $total, $blogId));
    }

    // Runs work over the comments of blogId in a transaction, once the
    // blog's row of counts is there: committed when it returns, rolled back
    // when it throws; work's result. What the server ended as a deadlock
    // (1213) or a wait past its bound (1205) runs again, a few times: the
    // rows' making too, which requests that make the same row at once
    // meet.
    private function transaction($blogId, $work)
    {
        for ($try = 1; ; ++$try) {
            try {
                $this->makeCounts($blogId);
                $this->pdo->beginTransaction();
                $result = $work();
                $this->pdo->commit();
                return $result;
            } catch (Exception $e) {
                if ($this->pdo->inTransaction())
                    $this->pdo->rollBack();
                if ($try >= self::TRIES || !self::isAgain($e))
                    throw $e;
            }
        }
    }

    // Whether a transaction that threw e may run again.
    private static function isAgain($e)
    {
        if ($e instanceof ZuBlogMysqlAgain)
            return true;
        if (!($e instanceof PDOException) || !is_array($e->errorInfo) || !isset($e->errorInfo[1]))
            return false;
        return in_array(intval($e->errorInfo[1]), array(1205, 1213), true);
    }

    // The number of rows a change of sql touched.
    private function run($sql, $values)
    {
        $query = $this->pdo->prepare($sql);
        $query->execute($values);
        return $query->rowCount();
    }

    private function number($sql, $values)
    {
        $query = $this->pdo->prepare($sql);
        $query->execute($values);
        return intval($query->fetchColumn());
    }
}
?>
