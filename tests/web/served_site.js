// The built site served on a port of its own and a browser to open it in, for the tests of one
// describe block: both started before its tests and stopped after them.
'use strict';

const {after, before} = require('node:test');

const {Browser} = require('./devtools');
const {serveSite} = require('../../web/serve');

// The object returned holds the server, its origin (http://127.0.0.1:port) and the browser
// once the block's tests run. A test that stops the server itself sets `server` to null.
function servedSite(siteDir) {
  const site = {server: null, origin: '', browser: null};
  before(async () => {
    site.server = await serveSite(siteDir, 0);
    site.origin = `http://127.0.0.1:${site.server.address().port}`;
    site.browser = await Browser.launch();
  });
  after(async () => {
    if (site.browser) await site.browser.close();
    if (site.server) site.server.close();
  });
  return site;
}

module.exports = {servedSite};
