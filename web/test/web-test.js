// The browser build in headless Chromium with a phone's screen (540 x 960, touch): the title
// shows, taps on 开始 and 出发 reach the battle, a drag steers the hero, the chosen gender
// survives a reload, and the page logs no error. Screenshots go to build/web/shots/.
//
//   node web/test/web-test.js [--figures]
// --figures also measures the first frame (local and on a throttled link), the compressed
// download, the longest frame from the title into a battle and a battle's frame times, and
// prints them. --dir DIR tests another build's output folder (an older one, to compare).
'use strict';
const { spawn } = require('child_process');
const fs = require('fs');
const path = require('path');
const puppeteer = require('puppeteer-core');
const { decodePng } = require('./png');

const root = path.resolve(__dirname, '..', '..');
const shots = path.join(root, 'build', 'web', 'shots');
const figures = process.argv.includes('--figures');
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
// The page's own size in CSS pixels; the design canvas (1080 x 1920, y up from its centre)
// maps onto it at half scale.
const phone = { width: 540, height: 960, deviceScaleFactor: 1, isMobile: true, hasTouch: true };
const designToPage = (x, y) => [phone.width / 2 + x / 2, phone.height / 2 - y / 2];
const BEGIN = designToPage(0, -480);  // 开始 on the title
const DEPART = designToPage(0, -790); // 出发 on the preparation screen
const FEMALE = designToPage(150, -90);

let failures = 0, passes = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok' : 'FAIL'}: ${what}`);
  if (ok) passes++;
  else failures++;
  return ok;
}
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

function serve() {
  return new Promise((resolve, reject) => {
    const dirAt = process.argv.indexOf('--dir');
    const dir = dirAt > 0 ? ['--dir', process.argv[dirAt + 1]] : [];
    const server = spawn('python3', [path.join(root, 'scripts', 'web-serve'), '--port', '0', ...dir], {
      env: { ...process.env, INKBLADE_SERVE_QUIET: '1' },
      stdio: ['ignore', 'pipe', 'inherit'],
    });
    server.on('error', reject);
    server.on('exit', (code) => reject(new Error(`web-serve ended (${code})`)));
    server.stdout.on('data', (chunk) => {
      const m = /http:\/\/([0-9.]+):(\d+)\//.exec(String(chunk));
      if (m) resolve({ server, url: `http://127.0.0.1:${m[2]}/` });
    });
  });
}

async function openPage(browser, errors, viewport = phone) {
  const page = await browser.newPage();
  await page.emulate({
    viewport,
    userAgent:
      'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) ' +
      'Chrome/124.0 Mobile Safari/537.36',
  });
  page.on('pageerror', (e) => errors.push(`page error: ${e.message}`));
  page.log = [];
  page.on('console', (m) => {
    page.log.push(m.text());
    if (m.type() === 'error') errors.push(`console error: ${m.text()}`);
  });
  page.on('response', (r) => { if (r.status() >= 400) errors.push(`HTTP ${r.status()}: ${r.url()}`); });
  page.on('requestfailed', (r) => errors.push(`request failed: ${r.url()} ${r.failure()?.errorText}`));
  return page;
}

async function firstFrame(page, timeoutMs = 30000) {
  await page.waitForFunction('window.inkbladeFirstFrameMs > 0', { timeout: timeoutMs });
  return page.evaluate('window.inkbladeFirstFrameMs');
}
const state = (page) => page.evaluate('JSON.parse(Module.UTF8ToString(Module._inkblade_state()))');
async function waitScreen(page, screen, timeoutMs = 10000) {
  const until = Date.now() + timeoutMs;
  let s;
  while (Date.now() < until) {
    s = await state(page);
    if (s.screen === screen) return s;
    await sleep(100);
  }
  return s;
}

// A picture, not a blank canvas: many colours, and no one colour over almost all of it.
async function screenshot(page, name) {
  fs.mkdirSync(shots, { recursive: true });
  const file = path.join(shots, name);
  const png = await page.screenshot({ path: file });
  const { width, height, rgba } = decodePng(Buffer.from(png));
  const counts = new Map();
  for (let i = 0; i < rgba.length; i += 4 * 7) {
    const key = (rgba[i] >> 3) | ((rgba[i + 1] >> 3) << 5) | ((rgba[i + 2] >> 3) << 10);
    counts.set(key, (counts.get(key) || 0) + 1);
  }
  const samples = rgba.length / (4 * 7);
  const top = Math.max(...counts.values()) / samples;
  check(counts.size > 40 && top < 0.9,
        `${name} (${width}x${height}) shows a picture: ${counts.size} colours, the commonest ` +
          `${(100 * top).toFixed(0)} %`);
}

// A drag from `from` to `to`, held there for `holdSeconds` of game time; answers the hero's
// position when the finger went down and every position seen while it was held.
async function drag(page, from, to, holdSeconds) {
  const start = (await state(page)).hero;
  await page.touchscreen.touchStart(from[0], from[1]);
  const steps = 8;
  for (let i = 1; i <= steps; i++) {
    await page.touchscreen.touchMove(from[0] + ((to[0] - from[0]) * i) / steps,
                                     from[1] + ((to[1] - from[1]) * i) / steps);
    await sleep(16);
  }
  const seen = [];
  const until = (await state(page)).time + holdSeconds;
  for (let s = await state(page); s.time < until; s = await state(page)) {
    if (Array.isArray(s.hero)) seen.push(s.hero);
    await sleep(30);
  }
  await page.touchscreen.touchEnd();
  return [start, seen];
}

// Mostly along the drag: a neighbour's shove may add a sideways part.
const along = (d, sign) => d && sign * d[0] > 20 && sign * d[0] > Math.abs(d[1]) / 2;

// A drag early in a battle, before the first crowd closes in: the hero's furthest step along
// the drag ([dx, dy] on the map at that moment), or null without a hero. The crowd soon jostles
// the hero, so the step furthest along the drag is the one judged. On a loaded machine a shove
// can undo a whole drag, so one that did not show is tried once more (and says so).
async function steer(page, from, to) {
  await waitGameTime(page, 1.0);  // the battle's entrance takes no touches
  const sign = Math.sign(to[0] - from[0]);
  let best = null;
  for (let attempt = 0; attempt < 2 && !along(best, sign); attempt++) {
    if (attempt) console.log(`note: the drag moved the hero by ${JSON.stringify(best)} (held: ${JSON.stringify((await state(page)).down)}); once more`);
    const [a, seen] = await drag(page, from, to, 0.5);
    if (!Array.isArray(a) || seen.length === 0) continue;
    const d = seen.map((p) => [p[0] - a[0], p[1] - a[1]]);
    best = d.reduce((b, x) => (sign * x[0] > sign * b[0] ? x : b));
  }
  return best;
}

async function waitGameTime(page, seconds) {
  const from = (await state(page)).time;
  while ((await state(page)).time < from + seconds) await sleep(50);
}

async function playthrough(browser, url) {
  const errors = [];
  const page = await openPage(browser, errors);
  // A seeded battle: an unseeded one now and then set a rock beside the hero's start, and a
  // drag into it slid the hero round it or stopped it dead. Seed 5 leaves both ways clear (the
  // reload keeps the address, so the second battle is laid out the same).
  await page.goto(url + '?seed=5');
  const ms = await firstFrame(page);
  let s = await waitScreen(page, 'title');
  check(s.screen === 'title', `the title appears (first frame at ${ms.toFixed(0)} ms)`);
  check(s.gender === 0, 'a new player starts with the default gender');
  await sleep(1500);  // the title's entrance
  await screenshot(page, 'title.png');

  await page.touchscreen.tap(...BEGIN);
  s = await waitScreen(page, 'prepare');
  check(s.screen === 'prepare', 'a tap on 开始 opens the preparation screen');
  await sleep(800);
  await page.touchscreen.tap(...FEMALE);
  await sleep(300);
  s = await state(page);
  check(s.gender === 1, 'a tap on 女 chooses the female hero');
  await screenshot(page, 'prepare.png');
  await page.touchscreen.tap(...DEPART);
  s = await waitScreen(page, 'battle');
  check(s.screen === 'battle', 'a tap on 出发 starts the battle');
  const right = await steer(page, [200, 700], [300, 700]);
  await sleep(2000);  // the first crowd gathers
  await screenshot(page, 'battle.png');
  // A phone switching apps hides the page: the game must hear it (a battle pauses on it).
  const setHidden = (hidden) => page.evaluate((h) => {
    for (const [k, v] of [['hidden', h], ['visibilityState', h ? 'hidden' : 'visible']])
      Object.defineProperty(document, k, { configurable: true, get: () => v });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  await setHidden(true);
  await sleep(100);
  await setHidden(false);
  await sleep(300);
  check(page.log.some((line) => line.includes('page hidden')), 'the game hears the page hidden');

  await sleep(500);  // the preferences' copy to IndexedDB is asynchronous
  await page.reload();
  await firstFrame(page);
  s = await waitScreen(page, 'title');
  check(s.gender === 1, 'the chosen gender survives a reload');
  // The second battle, steered the other way.
  await sleep(1500);
  await page.touchscreen.tap(...BEGIN);
  await waitScreen(page, 'prepare');
  await sleep(800);
  await page.touchscreen.tap(...DEPART);
  s = await waitScreen(page, 'battle');
  check(s.screen === 'battle', 'after the reload the taps reach a battle again');
  const left = await steer(page, [300, 700], [200, 700]);
  const show = (d) => (d ? `(${d[0].toFixed(0)}, ${d[1].toFixed(0)})` : 'no hero');
  check(along(right, 1) && along(left, -1),
        `drags steer the hero: right by ${show(right)}, in the next battle left by ${show(left)}`);
  check(errors.length === 0, 'no page error was logged' + (errors.length ? ':\n  ' + errors.join('\n  ') : ''));
  await page.close();
}

// A taller, high-density phone (412 x 915 CSS pixels at 2.625 device pixels each): the canvas
// is as sharp as the screen, and a tap on 开始 still lands on it through the letterbox.
async function denseScreen(browser, url) {
  const errors = [];
  const dense = { width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true };
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.emulate({ viewport: dense, userAgent: 'Mozilla/5.0 (Linux; Android 14) Mobile' });
  page.on('pageerror', (e) => errors.push(`page error: ${e.message}`));
  await page.goto(url);
  await firstFrame(page);
  await waitScreen(page, 'title');
  await sleep(300);  // the window follows the canvas on the next frame
  const c = await page.evaluate(`(() => { const c = document.getElementById('canvas');
      const r = c.getBoundingClientRect();
      return { w: c.width, h: c.height, left: r.left, top: r.top, cw: r.width, ch: r.height }; })()`);
  check(Math.abs(c.cw / c.ch - 9 / 16) < 0.01 && c.cw <= dense.width && c.ch <= dense.height,
        `the canvas keeps the portrait shape inside the screen (${c.cw} x ${c.ch} CSS pixels)`);
  check(Math.abs(c.w - c.cw * dense.deviceScaleFactor) <= 3 && Math.abs(c.h - c.ch * dense.deviceScaleFactor) <= 3,
        `the canvas has a device pixel per screen pixel (${c.w} x ${c.h})`);
  await sleep(1200);
  // 开始 at its place on the canvas, wherever the canvas sits on the page.
  await page.touchscreen.tap(c.left + c.cw / 2, c.top + c.ch / 2 + (480 / 1920) * c.ch);
  const s = await waitScreen(page, 'prepare');
  check(s.screen === 'prepare', 'on the high-density screen a tap on 开始 lands on the button');
  check(errors.length === 0, 'no page error there' + (errors.length ? ':\n  ' + errors.join('\n  ') : ''));
  await context.close();
}

// Each load in a fresh context (nothing cached, nothing stored).
async function coldLoad(browser, url, throttle) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.emulate({ viewport: phone, userAgent: 'Mozilla/5.0 (Linux; Android 14) Mobile' });
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
  if (throttle)
    await cdp.send('Network.emulateNetworkConditions', {
      offline: false, latency: 40, downloadThroughput: (10e6 / 8), uploadThroughput: (10e6 / 8),
    });
  let bytes = 0;
  cdp.on('Network.loadingFinished', (e) => { bytes += e.encodedDataLength; });
  await page.goto(url);
  const ms = await firstFrame(page, 60000);
  const steps = await page.evaluate('window.inkbladeTimes');
  await context.close();
  return { ms, bytes, steps };
}

async function battleFrames(browser, url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.emulate({ viewport: phone, userAgent: 'Mozilla/5.0 (Linux; Android 14) Mobile' });
  let rendered = 0;
  page.on('console', (m) => { if (m.text().includes("'music_battle' rendered ahead")) rendered = Date.now(); });
  const t = Date.now();
  await page.goto(url + '?scene=battle&autoplay&seed=7');
  await firstFrame(page);
  await sleep(8000);  // the first crowd is out
  await page.evaluate('Module._inkblade_frame_reset()');
  const t0 = await page.evaluate('performance.now()');
  await sleep(20000);
  const r = await page.evaluate(`({ n: Module._inkblade_frame_count(), median: Module._inkblade_frame_ms(0.5),
      p99: Module._inkblade_frame_ms(0.99), now: performance.now(), state: Module.UTF8ToString(Module._inkblade_state()) })`);
  await context.close();
  return { fps: (r.n * 1000) / (r.now - t0), median: r.median, p99: r.p99, state: r.state,
           renderedMs: rendered ? rendered - t : null };
}

// The longest wait between two animation frames from the title through the first seconds of a
// battle, with taps on 开始 and 出发 as a player makes them (the taps open the sound, so the
// music is heard): a frame that stalls shows here, whatever the game thinks it spent.
async function flowFrames(browser, url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const lines = [];
  page.on('console', (m) => lines.push(m.text()));
  await page.emulate({ viewport: phone, userAgent: 'Mozilla/5.0 (Linux; Android 14) Mobile' });
  await page.evaluateOnNewDocument(() => {
    const gaps = (window.inkbladeGaps = { last: 0, all: [] });
    const tick = (t) => {
      if (gaps.last) gaps.all.push(t - gaps.last);
      gaps.last = t;
      requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
  });
  await page.goto(url);
  await firstFrame(page);
  await waitScreen(page, 'title');
  await sleep(1500);
  await page.evaluate('window.inkbladeGaps.all = []');
  await page.touchscreen.tap(...BEGIN);
  await waitScreen(page, 'prepare');
  await sleep(800);
  await page.touchscreen.tap(...DEPART);
  await waitScreen(page, 'battle');
  await sleep(6000);
  const all = await page.evaluate('window.inkbladeGaps.all');
  await context.close();
  const sorted = [...all].sort((a, b) => b - a);
  return { frames: all.length, longest: sorted.slice(0, 3), over50: all.filter((g) => g > 50).length,
           rendered: lines.filter((l) => l.includes('rendered ahead')) };
}

async function main() {
  const { server, url } = await serve();
  const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
           '--autoplay-policy=user-gesture-required'],
  });
  try {
    await playthrough(browser, url);
    await denseScreen(browser, url);
    if (figures) {
      const local = [], slow = [];
      for (let i = 0; i < 3; i++) local.push(await coldLoad(browser, url, false));
      for (let i = 0; i < 2; i++) slow.push(await coldLoad(browser, url, true));
      const best = (runs) => Math.min(...runs.map((r) => r.ms));
      console.log(`figure: first frame, local: ${local.map((r) => r.ms.toFixed(0)).join(', ')} ms (best ${best(local).toFixed(0)})`);
      console.log(`figure: first frame, 10 Mbit/s 40 ms: ${slow.map((r) => r.ms.toFixed(0)).join(', ')} ms`);
      console.log(`figure: the steps of a local load (ms): ${JSON.stringify(local[0].steps)}`);
      console.log(`figure: download, compressed: ${(local[0].bytes / 1e6).toFixed(2)} MB`);
      const f = await flowFrames(browser, url);
      console.log(`figure: title -> battle + 6 s: ${f.frames} frames, longest gaps ${f.longest.map((g) => g.toFixed(0)).join(', ')} ms, ${f.over50} over 50 ms`);
      for (const line of f.rendered) console.log(`figure: ${line}`);
      const b = await battleFrames(browser, url);
      console.log(`figure: battle (seed 7, autoplay, 8-28 s): ${b.fps.toFixed(1)} fps, frame CPU median ${b.median.toFixed(2)} ms, p99 ${b.p99.toFixed(2)} ms`);
      console.log(`figure: the music (title, then battle) rendered ahead by ${b.renderedMs ?? 'not'} ms after navigation`);
      console.log(`figure: battle state ${b.state}`);
    }
  } finally {
    await browser.close();
    server.removeAllListeners('exit');
    server.kill();
  }
  console.log(`web-test: ${passes} passed, ${failures} failed`);
  process.exit(failures ? 1 : 0);
}

main().catch((e) => {
  console.error('web-test:', e);
  process.exit(1);
});
