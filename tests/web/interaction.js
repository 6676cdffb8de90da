// The page played as a person plays it: real touches and clicks, a reload and a browser restart
// with the same profile, the page hidden and shown, and the configuration client against the
// service on the same origin.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const t = require('./web-test.js');

// Frames of the interactive page are on the wall clock, so idle animations (twinkles, a bobbing
// sparkle) are caught at other moments than the desktop's: a looser bound than the scripts'.
const MAX_LIVE_DIFFERING = 0.12;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const at = (x, y) => [x * t.SIZE.width, y * t.SIZE.height];

async function differing(page, picture, reference) {
  return (await t.compare(page, picture, reference)).differing;
}

async function frameLike(page, name, reference, out) {
  const picture = await t.screenshot(page);
  fs.writeFileSync(path.join(out, 'live-' + name + '.png'), picture);
  const share = await differing(page, picture, reference);
  t.check(`real input: ${name} as on the desktop`, share <= MAX_LIVE_DIFFERING,
          `${(share * 100).toFixed(2)}% of pixels differ`);
  return picture;
}

async function storageSettled(page) {
  await page.waitForFunction(() => Module.veloraStorage && !Module.veloraStorage.dirty &&
                                   !Module.veloraStorage.syncing, null, { timeout: 30000 });
}

async function realInput(base, shots, out, profile) {
  const ref = (name) => fs.readFileSync(path.join(shots, 'interaction', name));
  const context = await t.launch(profile);
  const log = [];
  const page = await t.open(context, base, 'loopback-only', log);
  await sleep(3000);
  await frameLike(page, 'privacy notice', ref('input-notice.png'), out);
  await page.touchscreen.tap(...at(0.5, 0.755));  // its okay, touched
  await sleep(2500);
  await frameLike(page, 'title', ref('input-title.png'), out);
  await page.mouse.click(...at(0.75, 0.52));  // play, clicked
  await sleep(3000);
  await frameLike(page, 'mode selection', ref('input-modes.png'), out);
  await page.touchscreen.tap(...at(0.45, 0.25));  // the facial mode, touched
  await sleep(3500);
  const before = await frameLike(page, 'soap scene', ref('input-soap.png'), out);
  // The soap dragged over her face with the mouse held down.
  await page.mouse.move(...at(0.2, 0.8));
  await page.mouse.down();
  for (let i = 0; i <= 30; i++) {
    await page.mouse.move(...at(0.2 + 0.3 * i / 30, 0.8 - 0.45 * i / 30));
    await sleep(16);
  }
  for (let i = 0; i <= 40; i++) {
    await page.mouse.move(...at(0.4 + 0.2 * Math.sin(i / 3), 0.4 + 0.05 * Math.cos(i / 3)));
    await sleep(16);
  }
  await page.mouse.up();
  await sleep(500);
  const after = await t.screenshot(page);
  fs.writeFileSync(path.join(out, 'live-soap-rubbed.png'), after);
  const changed = await differing(page, after, before);
  t.check('real input: rubbing the soap changes her face', changed > 0.01,
          `${(changed * 100).toFixed(2)}% of pixels changed`);
  await storageSettled(page);
  await t.close(context);
}

// After the notice was accepted in `profile`: a reload, then a new browser, show the title alone.
async function persistence(base, shots, out, profile) {
  const title = fs.readFileSync(path.join(shots, 'interaction', 'input-title.png'));
  const notice = fs.readFileSync(path.join(shots, 'interaction', 'input-notice.png'));
  let context = await t.launch(profile);
  let log = [];
  let page = await t.open(context, base, 'loopback-only', log);
  await page.reload();
  await page.waitForFunction(() => window.Module && Module.veloraStorage, null, { timeout: 60000 });
  await sleep(3000);
  let picture = await t.screenshot(page);
  fs.writeFileSync(path.join(out, 'reloaded.png'), picture);
  let share = await differing(page, picture, title), fromNotice = await differing(page, picture, notice);
  t.check('a reload keeps the settings (no privacy notice)', share <= MAX_LIVE_DIFFERING && fromNotice > 0.2,
          `${(share * 100).toFixed(2)}% from the title, ${(fromNotice * 100).toFixed(2)}% from the notice`);
  // A photograph: the make-up chain saves one to the gallery in the persistent folder.
  await page.goto(base + '?script=makeup-chain&fast&loopback-only');
  await page.waitForFunction(() => window.Module && Module.veloraStorage, null, { timeout: 60000 });
  const status = await t.waitForExit(page, 600);
  const gallery = await t.listFiles(page, '/persist/velora/gallery');
  const offered = await page.locator('#photographs a').count();
  t.check('the make-up chain saves a photograph, offered for download', status === 0 &&
          gallery.length > 0 && offered > 0, `status ${status}, gallery ${gallery.join(',')}, ${offered} offered`);
  await storageSettled(page);
  await t.close(context);

  context = await t.launch(profile);
  log = [];
  page = await t.open(context, base, 'loopback-only', log);
  await sleep(3000);
  picture = await t.screenshot(page);
  fs.writeFileSync(path.join(out, 'restarted.png'), picture);
  share = await differing(page, picture, title);
  fromNotice = await differing(page, picture, notice);
  const kept = await t.listFiles(page, '/persist/velora/gallery');
  t.check('a browser restart keeps the settings (no privacy notice)',
          share <= MAX_LIVE_DIFFERING && fromNotice > 0.2,
          `${(share * 100).toFixed(2)}% from the title, ${(fromNotice * 100).toFixed(2)}% from the notice`);
  t.check('a browser restart keeps the photograph', gallery.length > 0 &&
          gallery.every((name) => kept.includes(name)), `kept ${kept.join(',')}`);
  await t.close(context);
}

// Headless chromium keeps every tab visible: the page is told it is hidden as a browser tells
// it, a visibilitychange event with document.hidden true, then shown again.
async function setHidden(page, hidden) {
  await page.evaluate((hidden) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => hidden });
    Object.defineProperty(document, 'visibilityState', { configurable: true,
                                                         get: () => hidden ? 'hidden' : 'visible' });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

async function visibility(base) {
  const context = await t.launch();
  const log = [];
  const page = await t.open(context, base, 'loopback-only&trace=/shots/trace.txt', log);
  await sleep(1500);
  await setHidden(page, true);
  await sleep(1000);
  const hidden = await page.evaluate(() => document.visibilityState);
  await setHidden(page, false);
  await sleep(1000);
  const trace = String(await t.readFile(page, '/shots/trace.txt') || '');
  const back = trace.indexOf('applicationDidEnterBackground');
  const fore = trace.indexOf('applicationWillEnterForeground', back);
  t.check('the page hidden pauses the game, shown resumes it', hidden === 'hidden' && back >= 0 && fore > back,
          `visibility ${hidden}, background at ${back}, foreground at ${fore}`);
  await t.close(context);
}

// The configuration client asks the service on the page's own origin, signed in.
async function configuration(base, serviceRoot) {
  const key = process.env.VELORA_GAME_IMPLEMENTATION_KEY;
  const origin = base.replace(/\/$/, '');
  const sample = fs.readFileSync(path.join(__dirname, '../../Images/SampleJson.txt'), 'utf8')
                   .replace(/http:\/\/promo\.example\.com/g, origin);
  fs.mkdirSync(path.join(serviceRoot, 'games'), { recursive: true });
  fs.writeFileSync(path.join(serviceRoot, 'games', key + '.json'), sample);
  const context = await t.launch();
  const log = [];
  const page = await t.open(context, base, `script=notice-accepted&fast&loopback-only&config-url=${origin}` +
                            '&signed-in=kid@example.com&server-ad-priorities&trace=/shots/trace.txt', log);
  const status = await t.waitForExit(page, 120);
  const trace = String(await t.readFile(page, '/shots/trace.txt') || '');
  const stored = String(await t.readFile(page, '/persist/velora/ads.data') || '');
  t.check('the configuration client reads the service on loopback', status === 0 &&
          trace.includes(`request GET ${origin}/rest/game/impl/<redacted>`) &&
          trace.includes('log SDK::email address == <redacted>') && !trace.includes('kid@example.com') &&
          trace.includes('log priority List Array Interstitals Start CHARTBOOST') &&
          !trace.includes(key) && stored === sample,
          `status ${status}, ${trace.split('\n').filter((l) => l.includes('request')).join(' | ')}`);
  await t.close(context);
}

// Without a size the game's frame is the viewport in device pixels, and the canvas fills it.
async function canvasFollowsViewport(base) {
  const browser = await require('playwright-core').chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium', args: t.ARGS });
  for (const [width, height, ratio] of [[576, 768, 1], [450, 975, 1], [288, 384, 2]]) {
    const context = await browser.newContext({ viewport: { width, height }, deviceScaleFactor: ratio });
    const log = [];
    const page = await t.open(context, base, 'loopback-only', log);
    await sleep(500);
    const seen = await page.evaluate(() => {
      const canvas = document.getElementById('canvas');
      const box = canvas.getBoundingClientRect();
      return [canvas.width, canvas.height, Math.round(box.width), Math.round(box.height)];
    });
    const wanted = [width * ratio, height * ratio, width, height];
    t.check(`the canvas fills a ${width} x ${height} viewport at pixel ratio ${ratio}`,
            seen.join() === wanted.join(), `frame ${seen[0]} x ${seen[1]}, shown ${seen[2]} x ${seen[3]}`);
    if (ratio === 1 && width === 576) {
      // Turned: the frame keeps its size and is shown whole, letterboxed in the new viewport.
      await page.setViewportSize({ width: height, height: width });
      await sleep(300);
      const turned = await page.evaluate(() => {
        const box = document.getElementById('canvas').getBoundingClientRect();
        return [Math.round(box.left), Math.round(box.top), Math.round(box.width), Math.round(box.height)];
      });
      t.check('a turned viewport shows the whole frame, letterboxed', turned.join() === '168,0,432,576',
              `shown at ${turned[0]},${turned[1]} as ${turned[2]} x ${turned[3]}`);
    }
    await context.close();
  }
  await browser.close();
}

// With link-outs ungated, the demo's "More fun" asks for the publisher's store page: the page
// turns the store address into the store's web page, and opens no tab while only loopback hosts
// may be reached.
async function storeAddress(base) {
  const context = await t.launch();
  const log = [];
  const page = await t.open(context, base, 'script=demo&fast&loopback-only&no-gate-link-outs' +
                            '&trace=/shots/trace.txt', log);
  const status = await t.waitForExit(page, 300);
  const trace = String(await t.readFile(page, '/shots/trace.txt') || '');
  const opened = trace.split('\n').filter((line) => line.includes('openURL'));
  t.check('a store address opens the store\'s web page', status === 0 &&
          opened.some((line) => /openURL https:\/\/play\.google\.com\/store\/apps\/\S+/.test(line)) &&
          opened.some((line) => line.includes('no tab opened')), `status ${status}; ${opened.join(' | ')}`);
  await t.close(context);
}

async function run(base, shots, out) {
  await storeAddress(base);
  await canvasFollowsViewport(base);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'velora-profile-'));
  try {
    await realInput(base, shots, out, profile);
    await persistence(base, shots, out, profile);
  } finally {
    fs.rmSync(profile, { recursive: true, force: true });
  }
  await visibility(base);
  if (process.env.SERVICE_ROOT) await configuration(base, process.env.SERVICE_ROOT);
}

module.exports = { run, storeAddress, canvasFollowsViewport, realInput, persistence, visibility, configuration };
