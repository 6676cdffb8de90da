// Browser tests of the web page, in Debian's headless chromium driven by playwright-core.
//   node web-test.js test BASE_URL DESKTOP_SHOTS OUT_DIR
//   node web-test.js bench BASE_URL OUT_DIR
// BASE_URL serves build/web/site (tools/web/serve.sh); DESKTOP_SHOTS holds the desktop host's
// shots of the same scripts at the same size, one folder per script (tools/web/test.sh makes
// them). Each check prints "ok NAME" or "FAIL NAME: why"; the last line counts them.
'use strict';
const fs = require('fs');
const path = require('path');
const { chromium } = require('playwright-core');

const CHROMIUM = process.env.CHROMIUM || '/usr/bin/chromium';
const ARGS = ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
              '--autoplay-policy=no-user-gesture-required'];
// A shot of the page matches the desktop host's shot of the same script when at most this share
// of its pixels differ by more than DIFFERENT_LEVELS in a channel. Only particle sprays differ
// that much (their random numbers come from another C++ library's distributions); elsewhere the
// pictures agree to a PSNR above 50 dB (text and soft edges). The lowest PSNR and the largest
// share are printed beside each script.
const MAX_DIFFERING = Number(process.env.MAX_DIFFERING || 0.08);
const DIFFERENT_LEVELS = 24;
const SIZE = { width: 576, height: 768 };

let passed = 0, failed = 0;
function check(name, ok, detail) {
  if (ok) { passed++; console.log(`ok ${name}${detail ? ' (' + detail + ')' : ''}`); }
  else { failed++; console.log(`FAIL ${name}: ${detail || ''}`); }
}

async function launch(userDataDir) {
  if (userDataDir) {
    return chromium.launchPersistentContext(userDataDir, {
      executablePath: CHROMIUM, args: ARGS, viewport: SIZE, hasTouch: true });
  }
  const browser = await chromium.launch({ executablePath: CHROMIUM, args: ARGS });
  const context = await browser.newContext({ viewport: SIZE });
  context.browserForClose = browser;
  return context;
}

async function close(context) {
  await context.close();
  if (context.browserForClose) await context.browserForClose.close();
}

function watch(page, log) {
  page.on('console', (m) => log.push(m.text()));
  page.on('pageerror', (e) => log.push('pageerror: ' + e.message));
}

// Opens the page with `query` and waits until the host is running (a first frame drawn).
async function open(context, base, query, log) {
  const page = await context.newPage();
  watch(page, log);
  await page.goto(base + '?' + query);
  await page.waitForFunction(() => window.Module && Module.veloraStorage, null, { timeout: 60000 });
  return page;
}

async function waitForExit(page, seconds) {
  await page.waitForFunction(() => window.veloraExit !== undefined, null,
                             { timeout: seconds * 1000, polling: 200 });
  return page.evaluate(() => window.veloraExit);
}

async function readFile(page, file) {
  const base64 = await page.evaluate((f) => {
    try {
      const bytes = Module.FS.readFile(f);
      let text = '';
      for (let i = 0; i < bytes.length; i += 0x8000)
        text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
      return btoa(text);
    } catch (e) { return null; }
  }, file);
  return base64 === null ? null : Buffer.from(base64, 'base64');
}

async function listFiles(page, folder) {
  return page.evaluate((f) => {
    try { return Module.FS.readdir(f).filter((n) => n != '.' && n != '..'); } catch (e) { return []; }
  }, folder);
}

// How far apart two PNG pictures are, decoded by the browser: {psnr} in dB over RGB (Infinity
// when identical, -1 when the sizes differ) and the share of pixels {differing} by more than
// `levels` in a channel.
async function compare(page, a, b, levels = DIFFERENT_LEVELS) {
  return page.evaluate(async ([a, b, levels]) => {
    const decode = async (base64) => {
      const blob = await (await fetch('data:image/png;base64,' + base64)).blob();
      const bitmap = await createImageBitmap(blob);
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext('2d');
      context.drawImage(bitmap, 0, 0);
      return context.getImageData(0, 0, bitmap.width, bitmap.height);
    };
    const [x, y] = [await decode(a), await decode(b)];
    if (x.width != y.width || x.height != y.height) return { psnr: -1, differing: 1 };
    let sum = 0, differing = 0;
    for (let i = 0; i < x.data.length; i += 4) {
      let far = false;
      for (let c = 0; c < 3; c++) {
        const d = x.data[i + c] - y.data[i + c];
        sum += d * d;
        if (Math.abs(d) > levels) far = true;
      }
      if (far) differing++;
    }
    const pixels = x.width * x.height;
    const mse = sum / (pixels * 3);
    return { psnr: mse == 0 ? Infinity : 10 * Math.log10(255 * 255 / mse),
             differing: differing / pixels };
  }, [a.toString('base64'), b.toString('base64'), levels]);
}

async function screenshot(page) {
  return page.locator('#canvas').screenshot();
}

// The scripts played in the page, every shot compared with the desktop host's.
async function scriptsMatchDesktop(base, desktopShots, out) {
  for (const script of ['demo', 'facial', 'makeup']) {
    const context = await launch();
    const log = [];
    const page = await open(context, base,
                            `script=${script}&size=${SIZE.width}x${SIZE.height}&fast&loopback-only&trace=/shots/trace.txt`, log);
    let status;
    try { status = await waitForExit(page, 900); } catch (e) { status = 'timeout'; }
    check(`script ${script} plays in the page`, status === 0,
          status === 0 ? '' : `status ${status}; ${log.slice(-5).join(' | ')}`);
    const expected = fs.readdirSync(path.join(desktopShots, script)).filter((n) => n.endsWith('.png'));
    const shots = await listFiles(page, '/shots');
    let lowest = Infinity, largest = 0, largestName = '', missing = [];
    fs.mkdirSync(path.join(out, script), { recursive: true });
    for (const name of expected) {
      const mine = await readFile(page, '/shots/' + name);
      if (!mine) { missing.push(name); continue; }
      fs.writeFileSync(path.join(out, script, name), mine);
      const value = await compare(page, mine, fs.readFileSync(path.join(desktopShots, script, name)));
      lowest = Math.min(lowest, value.psnr);
      if (value.differing >= largest) { largest = value.differing; largestName = name; }
    }
    check(`script ${script}: every desktop shot taken in the page`, missing.length == 0 &&
          shots.length >= expected.length, missing.length ? 'missing ' + missing.join(', ') : `${expected.length} shots`);
    check(`script ${script}: shots match the desktop's (<= ${MAX_DIFFERING * 100}% of pixels differ)`,
          largest <= MAX_DIFFERING, `at most ${(largest * 100).toFixed(2)}% in ${largestName}; ` +
          `lowest PSNR ${lowest.toFixed(1)} dB`);
    await close(context);
  }
}

module.exports = { ARGS, check, launch, close, open, waitForExit, readFile, listFiles, compare,
                   screenshot, watch, SIZE, results: () => ({ passed, failed }) };

async function main() {
  const [mode, base, ...rest] = process.argv.slice(2);
  if (mode === 'test') {
    const [desktopShots, out] = rest;
    await scriptsMatchDesktop(base, desktopShots, out);
    await require('./interaction.js').run(base, desktopShots, out);
  } else if (mode === 'bench') {
    await require('./bench.js').run(base, rest[0]);
    return;
  }
  console.log(`web: ${passed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
}

if (require.main === module) {
  main().catch((e) => { console.log('FAIL browser tests: ' + (e.stack || e)); process.exit(1); });
}
