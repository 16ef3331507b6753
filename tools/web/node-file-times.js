// Included before the scenario runner's and the soak's loader (run by Node on
// the real file system). This version of the toolchain hands a file's new
// times to Node in milliseconds where Node takes seconds, so a time set by a
// scenario ("touch") would land centuries off: they are handed over in seconds.
Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  FS.utime = function (path, atime, mtime) {
    try {
      require('fs').utimesSync(path, atime / 1000, mtime / 1000);
    } catch (e) {
      if (e.code) throw new FS.ErrnoError(ERRNO_CODES[e.code]);
      throw e;
    }
  };
});
