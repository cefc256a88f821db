<?php
// A copy a publication cut short left under a part or aside name runs nothing.
if (preg_match('/\.quillora-(?:part|old)\.php\z/i', __FILE__)) { http_response_code(403); exit; }
// The blogs' comments in the MySQL database of the web space's settings:
// one table, "zu_blog_comments", made when it is missing, every value going
// to the server as a bound parameter. Included by zu_blog_store.php.

class ZuBlogMysqlStore implements ZuBlogStore
{
    private $pdo;

    private function __construct($pdo)
    {
        $this->pdo = $pdo;
    }

    // The store, its database and table made where missing; null when the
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
                . 'visible TINYINT NOT NULL DEFAULT 1, INDEX (blog_id)) CHARACTER SET utf8mb4');
        } catch (Exception $e) {
            // The server's own message may name the account: it stays here.
            zuBlogError('Database error');
            return null;
        }
        return new ZuBlogMysqlStore($pdo);
    }

    // The cursor is "<created>.<id>" of the last row of the page before.
    public function page($blogId, $cursor, $size, $withHidden)
    {
        $sql = 'SELECT id, author, url, message, created, visible FROM zu_blog_comments '
            . 'WHERE blog_id = ?' . ($withHidden ? '' : ' AND visible = 1');
        $values = array($blogId);
        if (preg_match('/\A([0-9]{1,12})\.([0-9]{1,12})\z/', (string)$cursor, $parts)) {
            $sql .= ' AND (created < ? OR (created = ? AND id < ?))';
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
                            'visible' => intval($row['visible']) === 1 ? 1 : 0);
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
        return $this->number('SELECT COUNT(*) FROM zu_blog_comments WHERE blog_id = ? AND visible = 1',
                             array($blogId));
    }

    public function total($blogId)
    {
        return $this->number('SELECT COUNT(*) FROM zu_blog_comments WHERE blog_id = ?',
                             array($blogId));
    }

    public function ids()
    {
        $query = $this->pdo->query('SELECT DISTINCT blog_id FROM zu_blog_comments ORDER BY blog_id');
        return $query->fetchAll(PDO::FETCH_COLUMN, 0);
    }

    // Posts that come at once may each find the room of one: the bound
    // may be passed by as many of them.
    public function add($blogId, $author, $url, $message)
    {
        if ($this->total($blogId) >= ZU_BLOG_MAX_COMMENTS)
            return false;
        $query = $this->pdo->prepare('INSERT INTO zu_blog_comments '
            . '(blog_id, author, url, message, created, visible) VALUES (?, ?, ?, ?, ?, 1)');
        $query->execute(array($blogId, $author, $url, $message, time()));
        return true;
    }

    public function setVisible($id, $visible)
    {
        $query = $this->pdo->prepare('UPDATE zu_blog_comments SET visible = ? WHERE id = ?');
        $query->execute(array($visible ? 1 : 0, intval($id)));
        return $query->rowCount() > 0;
    }

    public function delete($id)
    {
        $query = $this->pdo->prepare('DELETE FROM zu_blog_comments WHERE id = ?');
        $query->execute(array(intval($id)));
        return $query->rowCount() > 0;
    }

    private function number($sql, $values)
    {
        $query = $this->pdo->prepare($sql);
        $query->execute($values);
        return intval($query->fetchColumn());
    }
}
?>
