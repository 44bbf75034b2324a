// The page around the game: checks the browser can run it, shows the download's progress on
// the title's colours, sizes the canvas to the portrait screen, keeps the preferences in
// IndexedDB, and starts the game.
'use strict';
(function () {
  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const fill = document.getElementById('fill');
  const status = document.getElementById('status');
  const sizes = window.inkbladeSizes || { wasm: 0, data: 0 };
  // When each step of the start was done, in ms from navigation, for the load figures.
  const times = (window.inkbladeTimes = {});
  const mark = (what) => { times[what] = Math.round(performance.now()); };

  function say(text) { status.textContent = text; }
  function fail(text) {
    fill.parentNode.style.display = 'none';
    say(text);
    console.error('inkblade: ' + text);
  }

  // The portrait design screen, as large as the window allows; the rest of the page is the
  // letterbox. The canvas element itself is sized (not scaled by CSS), so touches map exactly.
  function fit() {
    const w = window.innerWidth, h = window.innerHeight;
    let ch = Math.min(h, Math.floor(w * 16 / 9));
    let cw = Math.floor(ch * 9 / 16);
    ch = Math.max(ch, 1);
    cw = Math.max(cw, 1);
    for (const el of [canvas, loading]) {
      el.style.width = cw + 'px';
      el.style.height = ch + 'px';
    }
  }
  fit();
  window.addEventListener('resize', fit);
  window.addEventListener('orientationchange', fit);

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    fail('此浏览器不支持 WebAssembly，无法运行游戏。');
    return;
  }
  {
    const probe = document.createElement('canvas');
    if (!(probe.getContext('webgl2') || probe.getContext('webgl'))) {
      fail('此浏览器不支持 WebGL，无法运行游戏。');
      return;
    }
  }

  // Progress over both downloads, by the bytes received.
  const got = { wasm: 0, data: 0 };
  function progress() {
    const total = (sizes.wasm || 0) + (sizes.data || 0);
    if (total > 0)
      fill.style.width = Math.min(100, (100 * (got.wasm + got.data)) / total).toFixed(1) + '%';
  }

  // Preferences live under /libsdl (SDL's per-user folder); IndexedDB keeps them between
  // visits. One sync runs at a time; a write during one is synced right after it.
  let syncing = false, again = false;
  function syncPrefs() {
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) console.warn('inkblade: preferences not stored in the browser: ' + err);
      if (again) { again = false; syncPrefs(); }
    });
  }

  function watchFirstFrame() {
    if (Module._inkblade_frame_count && Module._inkblade_frame_count() > 0) {
      window.inkbladeFirstFrameMs = performance.now();
      mark('firstFrame');
      loading.style.display = 'none';
      canvas.focus();
      return;
    }
    requestAnimationFrame(watchFirstFrame);
  }

  // A few of the game's flags from the address, for trying a scene or measuring a battle:
  // ?scene=battle&autoplay&seed=7. Nothing else of the address reaches the game.
  const query = new URLSearchParams(location.search);
  const args = [];
  const scenes = ['title', 'prepare', 'battle', 'skills', 'gallery'];
  if (scenes.includes(query.get('scene'))) args.push('--scene', query.get('scene'));
  if (query.has('autoplay')) args.push('--autoplay');
  if (/^[0-9]{1,9}$/.test(query.get('seed') || '')) args.push('--seed', query.get('seed'));

  window.Module = {
    canvas: canvas,
    arguments: args,
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    inkbladeSyncPrefs: syncPrefs,
    setStatus: function (text) {
      // The data package reports "... (loaded/total)".
      const m = /\((\d+)\/(\d+)\)/.exec(text || '');
      if (m) { got.data = +m[1]; if (!sizes.data) sizes.data = +m[2]; progress(); }
    },
    instantiateWasm: function (imports, done) {
      fetch('inkblade.wasm').then(function (response) {
        if (!response.ok) throw new Error('inkblade.wasm: HTTP ' + response.status);
        const reader = response.body.getReader();
        const parts = [];
        function pump() {
          return reader.read().then(function (r) {
            if (r.done) return;
            parts.push(r.value);
            got.wasm += r.value.length;
            progress();
            return pump();
          });
        }
        return pump().then(function () { return new Blob(parts).arrayBuffer(); });
      }).then(function (bytes) {
        mark('wasmLoaded');
        return WebAssembly.instantiate(bytes, imports);
      }).then(function (result) {
        mark('wasmReady');
        done(result.instance, result.module);
      }).catch(function (e) {
        fail('游戏下载失败，请刷新重试。');
        console.error(e);
      });
      return {};
    },
    preRun: [function () {
      FS.mkdir('/libsdl');
      FS.mount(IDBFS, {}, '/libsdl');
      addRunDependency('inkblade-prefs');
      FS.syncfs(true, function (err) {
        if (err) console.warn('inkblade: stored preferences could not be read: ' + err);
        removeRunDependency('inkblade-prefs');
      });
    }],
    onRuntimeInitialized: function () {
      mark('runtimeReady');
      say('');
      requestAnimationFrame(watchFirstFrame);
    },
    onAbort: function (what) { fail('游戏出错，已停止：' + what); },
  };
  // Counts the times the page was hidden: the game's frames stop while it is, and the game
  // reads the count when they resume, hearing each as lost focus.
  document.addEventListener('visibilitychange', function () {
    if (document.hidden) Module.inkbladeTimesHidden = (Module.inkbladeTimesHidden || 0) + 1;
  });
  canvas.addEventListener('webglcontextlost', function (e) {
    e.preventDefault();
    fail('图形设备已丢失，请刷新页面。');
    loading.style.display = '';
  });

  const script = document.createElement('script');
  script.src = 'inkblade.js';
  script.async = true;
  script.onerror = function () { fail('游戏下载失败，请刷新重试。'); };
  document.body.appendChild(script);
})();
