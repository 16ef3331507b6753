// A save is flushed to the browser's storage where the desktop game flushes
// it to disk: fsync of the freshly written file (before it replaces the old
// one) and of its folder (after). A storage that is full says so as a full
// disk does; one that refuses says it could not write.
mergeInto(LibraryManager.library, {
  fd_sync__sig: 'ii',
  fd_sync: function(fd) {
    var stream = SYSCALLS.getStreamFromFD(fd);
    return Asyncify.handleSleep(function(wakeUp) {
      var mount = stream.node.mount;
      if (!mount.type.syncfs) {
        wakeUp(0);
        return;
      }
      mount.type.syncfs(mount, false, function(err) {
        if (!err) {
          wakeUp(0);
          return;
        }
        var name = (err && (err.name || err.message)) || String(err);
        wakeUp(/quota/i.test(name) ? {{{ cDefine('ENOSPC') }}} : {{{ cDefine('EIO') }}});
      });
    });
  },
});
